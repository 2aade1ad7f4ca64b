#pragma once

#include <optional>
#include <string>

#include "platform/Display.h"

namespace Engine {

// A page of sprites. Its texture is in memory only while it is in use, and at half size in a small window.
struct Atlas {
    Platform::TextureId Use();
    // Once a drawn frame.
    static void ReleaseIdle();

    std::string Name;
    std::optional<Platform::TextureId> Texture;
    int IdleFrames = 0;
    bool IsHalved = false;
};

}  // namespace Engine
