#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Animator.h"

namespace Engine {

// Art is measured in pixels of the 1080-wide screen.
inline constexpr float PixelsPerWorldUnit = 1920 / 13.6f;
inline constexpr float PixelsPerInterfaceUnit = 1.5f;

struct Atlas;

struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct SpriteData {
    std::string Name;
    // None while the art isn't loaded, or has no such sprite.
    Atlas* Page = nullptr;
    // Pixels around the pivot, y up.
    Rect Box;
    // Texture coordinates; Min is the top left.
    Rect Uv, FlashUv;
    bool HasFlash = false;
    Insets Slice;
};

// A picture by name, such as "icons/gold". Cheap to copy; an empty or unknown one draws nothing.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    explicit operator bool() const { return mData != nullptr; }
    bool operator==(const Sprite&) const = default;
    std::string Name() const { return mData ? mData->Name : ""; }
    // In pixels.
    Vec2 Size() const { return mData ? mData->Box.Size() : Vec2{}; }
    const SpriteData* Data() const { return mData; }

private:
    const SpriteData* mData = nullptr;
};

// A figure of pieces with its clips; see docs/art.md.
struct Rig {
    struct Piece {
        std::string Name;
        std::vector<Sprite> Frames;
        int Parent = -1;
        // Pixels with y up, and degrees counter-clockwise.
        Vec2 At, Scale = {1, 1};
        float Angle = 0, Alpha = 1;
        bool Glows = false;
    };

    // The piece's pivot at rest, in pixels; the origin if there is no such piece.
    Vec2 Anchor(std::string_view piece) const;
    bool HasPiece(std::string_view piece) const;

    std::string Name;
    float Scale = 1;
    std::vector<Piece> Pieces;
    std::vector<Clip> Clips;
    // Of the rest pose, in pixels.
    Rect Bounds;
};

namespace Art {

// Reads the index of sprites and rigs, once; throws ContentError. Textures are fetched when they are first drawn.
void Load();
bool Has(std::string_view sprite);
// An unknown name gives a rig without pieces.
const Rig& FindRig(std::string_view name);
// Names that were asked for since Load and don't exist. Each is also logged once.
const std::vector<std::string>& Missing();

void Preload(const std::string& atlas);
// Before the display goes.
void ReleaseTextures();

}  // namespace Art
}  // namespace Engine
