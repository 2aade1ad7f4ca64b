#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Art.h"
#include "engine/draw/Text.h"
#include "platform/Display.h"

namespace Engine {

struct Paint {
    Color Tint = Color::White();
    // Adds light and covers nothing.
    bool Glows = false;
    // From 0 to 1: how far a sprite that has a silhouette turns white.
    float Flash = 0;
};

// Collects a frame's triangles into as few batches as their order allows. Every matrix leads to screen pixels, y up.
class Painter {
public:
    struct Corner {
        Vec2 Position;
        // Within the sprite: (0, 0) is its bottom left, (1, 1) its top right.
        Vec2 Share;
        Color Tint;
    };

    // At its own size in pixels, around its pivot.
    void DrawSprite(Sprite sprite, const Matrix& toScreen, const Paint& paint);
    // The part `share` of the sprite, stretched over `area`.
    void DrawPart(Sprite sprite, const Rect& area, const Rect& share, const Matrix& toScreen, const Paint& paint);
    // Nine-slice; `unitsPerPixel` sizes the borders.
    void DrawSliced(Sprite sprite, const Rect& area, float unitsPerPixel, const Matrix& toScreen, const Paint& paint);
    // Corners in order around the quad.
    void DrawQuad(Sprite sprite, std::span<const Corner, 4> corners, const Matrix& toScreen, bool glows = false);
    // In pixels around its pivot, as the animator poses it.
    void DrawRig(const Rig& rig, const Animator* animator, const Matrix& toScreen, const Paint& paint);
    // The matrix takes ems, with the block's centre at the origin.
    void DrawText(const TextBlock& block, const TextStyle& style, const Matrix& toScreen, Color tint);

    // In screen pixels; none clips nothing.
    std::optional<Rect> Clip;

    // Hands the batches to the display, and returns their number.
    int Flush();
    void Discard() { mUsed = 0; }

private:
    struct Batch {
        Platform::TextureId Texture = 0;
        std::optional<Platform::PixelRect> Clip;
        std::vector<Platform::Vertex> Vertices;
        std::vector<Rect> Covers;
    };
    // Without a page, the glyphs' texture is meant.
    void AddQuad(Atlas* page, std::span<const Corner, 4> onScreen, bool glows);
    void AddRect(Atlas* page, const Rect& area, const Rect& uv, const Matrix& toScreen, Color tint, bool glows);
    void AddGlyphs(const TextBlock& block, const TextStyle& style, const Matrix& toScreen, Color tint, bool outlined);
    Batch& BatchFor(Platform::TextureId texture, const Rect& bounds);

    std::vector<Batch> mBatches;
    std::size_t mUsed = 0;
};

// Draws the scene into a new frame of the display, without presenting it. Returns the number of batches.
int DrawScene();

}  // namespace Engine
