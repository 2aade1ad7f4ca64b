#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "platform/Display.h"

namespace Engine {

// One texture with every glyph that has been drawn, at a few sizes, so that changing numbers cost nothing.
class GlyphCache {
public:
    struct Glyph {
        // In ems from the pen, y up.
        Rect Box;
        Rect Uv;
    };

    static GlyphCache& Shared();
    // The smallest kept size that is sharp at that many real pixels to the em.
    static int SizeFor(float pixels);

    const Glyph& Find(Platform::Typeface face, char32_t character, int size, bool outlined);
    Platform::TextureId Texture();
    // Once it is full, further glyphs are blank until Clear.
    bool IsFull() const { return mFull; }
    void Clear();
    void Release();

private:
    Glyph Store(const Platform::GlyphBitmap& bitmap, int size);

    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    std::optional<Platform::TextureId> mTexture;
    int mPenX = 0, mPenY = 0, mShelfHeight = 0;
    bool mFull = false;
};

}  // namespace Engine
