#pragma once

#include <functional>

#include "platform/desktop/SdlWindow.h"

namespace App {

// Steps and draws the scene until the window is closed. Minimising pauses it, and so does the machine's sleep.
void RunWindow(Platform::SdlWindow& window, const std::function<int()>& frameRate,
               const std::function<void()>& whileMinimised = {});

// Runs a program's body. A failure becomes one line on the standard error, and a non-zero result.
int RunProgram(const std::function<void()>& body);

}  // namespace App
