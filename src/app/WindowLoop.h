#pragma once

#include <functional>

#include "app/RunProgram.h"
#include "platform/desktop/SdlWindow.h"

namespace App {

// Steps and draws the scene until the window is closed. Minimising pauses it, and so does the machine's sleep.
void RunWindow(Platform::SdlWindow& window, const std::function<int()>& frameRate,
               const std::function<void()>& whileMinimised = {});

}  // namespace App
