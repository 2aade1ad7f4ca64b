/*
 * Rasterises a glyph when it is first asked for and packs it into one texture, on shelves that
 * fill from left to right and follow each other down the page. Find looks it up by face,
 * character, size and outline, and Store places a new one at the pen. Clear forgets the glyphs but
 * keeps the texture, which only Release destroys.
 */
#include "engine/draw/GlyphCache.h"

#include "platform/Registry.h"

namespace Engine {
namespace {

constexpr int PageWidth = 2048, PageHeight = 1024;
constexpr int Sizes[] = {12, 15, 18, 22, 27, 33, 42, 54, 72, 96, 144};
constexpr float OutlineShare = 0.12f;

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

int GlyphCache::SizeFor(float pixels) {
    // A size may fall short by 2 percent: 55 pixels take 54, as 55 * 0.98 is 53.9, but 56 take 72.
    // Beyond the largest size, 144 is stretched.
    for (const int size : Sizes)
        if (static_cast<float>(size) >= pixels * 0.98f) return size;
    return *std::rbegin(Sizes);
}

const GlyphCache::Glyph& GlyphCache::Find(Platform::Typeface face, char32_t character, int size, bool outlined) {
    // The character fills the upper 32 bits, the size starts at bit 8, the face at bit 1, and the
    // outline is bit 0.
    const std::uint64_t key =
        std::uint64_t{character} << 32 | size << 8 | static_cast<int>(face) << 1 | (outlined ? 1 : 0);
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end()) return found->second;
    // Rounds up unless the excess is at most 0.3: size 27 gives 3.24 and so 3 pixels, size 54
    // gives 6.48 and so 7.
    const int outline = outlined ? static_cast<int>(std::ceil(static_cast<float>(size) * OutlineShare - 0.3f)) : 0;
    return mGlyphs[key] = Store(Platform::Get<Platform::Fonts>().Rasterise(face, character, size, outline), size);
}

// Each glyph brings a clear rim, so that neither its neighbours nor what lay there before bleed in.
GlyphCache::Glyph GlyphCache::Store(const Platform::GlyphBitmap& bitmap, int size) {
    const int width = bitmap.Width + 2, height = bitmap.Height + 2;
    if (mPenX + width > PageWidth) {
        mPenY += std::exchange(mShelfHeight, 0);
        mPenX = 0;
    }
    // Stays set even if a lower glyph would still fit, until Clear.
    mFull = mFull || mPenY + height > PageHeight;
    if (mFull || bitmap.Alpha.empty()) return {};

    // All four channels get the alpha, which makes white with premultiplied alpha that a vertex
    // colour can tint.
    std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
    for (std::ptrdiff_t y = 0; y < bitmap.Height; ++y)
        for (std::ptrdiff_t x = 0; x < bitmap.Width; ++x)
            std::fill_n(rgba.begin() + 4 * ((y + 1) * width + x + 1), 4, bitmap.Alpha[y * bitmap.Width + x]);
    Platform::Get<Platform::Display>().UpdateTexture(Texture(), {mPenX, mPenY, width, height}, rgba);

    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const auto onPage = [](Vec2 pixel) { return Vec2{pixel.X / PageWidth, pixel.Y / PageHeight}; };
    const Vec2 half{0.5f, 0.5f};
    const auto em = static_cast<float>(size);
    // Box and texture coordinates both reach half a pixel into the rim, so the glyph keeps its
    // scale and its edges blend into clear pixels.
    const Glyph glyph{{(point(bitmap.Left, bitmap.Top - bitmap.Height) - half) / em,
                       (point(bitmap.Left + bitmap.Width, bitmap.Top) + half) / em},
                      {onPage(point(mPenX, mPenY) + half), onPage(point(mPenX + width, mPenY + height) - half)}};
    mPenX += width;
    mShelfHeight = std::max(mShelfHeight, height);
    return glyph;
}

Platform::TextureId GlyphCache::Texture() {
    if (!mTexture) mTexture = Platform::Get<Platform::Display>().CreateTexture(PageWidth, PageHeight);
    return *mTexture;
}

void GlyphCache::Clear() {
    mGlyphs.clear();
    mPenX = mPenY = mShelfHeight = 0;
    mFull = false;
}

void GlyphCache::Release() {
    Clear();
    if (const auto texture = std::exchange(mTexture, std::nullopt))
        Platform::Get<Platform::Display>().DestroyTexture(*texture);
}

}  // namespace Engine
