/*
 * Measures and draws single characters with SDL_ttf. Advance works at one large size and returns
 * widths as a share of the font size, while Rasterise opens the font at the size asked for, crops
 * the glyph to its ink and may grow an outline around it. Both choose the font through FaceWith
 * and get it from Open, which keeps each one until the destructor.
 */
#include "platform/desktop/TtfFonts.h"

#include <SDL_ttf.h>

#include "platform/Resources.h"

namespace Platform {
namespace {

// Large enough for whole pixels to be precise widths.
constexpr int MeasuringSize = 1000;

// Left and Top place the ink against the surface's top left corner, with Top counted upwards: ink
// in columns 3 to 5 and rows 2 to 4 gives a 3 by 3 glyph with Left 3 and Top -2.
GlyphBitmap CropToInk(const SDL_Surface& surface) {
    const auto alpha = [&surface](std::ptrdiff_t x, std::ptrdiff_t y) {
        return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // A column with ink sets right to at least 1, so 0 means a blank glyph such as a space.
    if (right == 0) return {};
    GlyphBitmap glyph{right - left, bottom - top, left, -top};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) glyph.Alpha.push_back(alpha(x, y));
    return glyph;
}

// Stamps a soft-edged disc on every pixel of the glyph's edge, which gives round joins.
GlyphBitmap Grow(const GlyphBitmap& glyph, int radius) {
    GlyphBitmap grown{glyph.Width + 2 * radius, glyph.Height + 2 * radius, glyph.Left - radius, glyph.Top + radius};
    grown.Alpha.resize(static_cast<std::size_t>(grown.Width) * grown.Height);
    const auto cover = [&glyph](int x, int y) {
        return x < 0 || y < 0 || x >= glyph.Width || y >= glyph.Height ? 0 : glyph.Alpha[y * glyph.Width + x];
    };
    for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            if (cover(x, y) == 0) continue;
            // A pixel whose four neighbours are fully covered can't add to the outline, so it
            // fills only itself.
            const bool inner = std::min({cover(x - 1, y), cover(x + 1, y), cover(x, y - 1), cover(x, y + 1)}) == 255;
            const int reach = inner ? 0 : radius;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const auto level = static_cast<int>((radius - std::sqrt(dx * dx + dy * dy)) * 255) + cover(x, y);
                    auto& pixel = grown.Alpha[(y + radius + dy) * grown.Width + x + radius + dx];
                    // The old pixel as lower bound lets overlapping discs keep the higher value.
                    // With radius 2 and cover 128, a distance of 2 gives 128, and the corner at
                    // 2.83 falls below zero and changes nothing.
                    pixel = static_cast<std::uint8_t>(std::clamp<int>(level, pixel, 255));
                }
            }
        }
    }
    return grown;
}

}  // namespace

TtfFonts::TtfFonts() {
    TTF_Init();
    // Opening both faces here makes a missing font file fail at once.
    Open(Typeface::Body, MeasuringSize);
    Open(Typeface::Title, MeasuringSize);
}

TtfFonts::~TtfFonts() {
    for (const auto& [key, font] : mOpened) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TtfFonts::Open(Typeface face, int size) {
    // A reference into the map, so a font opened below is stored at once; a failure leaves it null
    // and the next call tries again.
    TTF_Font*& font = mOpened[{face, size}];
    if (font) return font;
    const std::string file = Resources::Locate(face == Typeface::Title ? "fonts/title.otf" : "fonts/body.otf");
    font = TTF_OpenFont(file.c_str(), size);
    if (!font) throw std::runtime_error("Can't read " + file);
    // Hinting would shift widths differently at each size, and the ones Advance measures must hold
    // for all.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

Typeface TtfFonts::FaceWith(Typeface face, char32_t character) {
    return TTF_GlyphIsProvided32(Open(face, MeasuringSize), character) ? face : Typeface::Body;
}

float TtfFonts::Advance(Typeface face, char32_t character) {
    auto& known = mAdvances[static_cast<int>(face)];
    if (const auto found = known.find(character); found != known.end()) return found->second;
    int advance = 0;
    TTF_GlyphMetrics32(Open(FaceWith(face, character), MeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    // An advance of 500 pixels gives 0.5. It is kept under the face asked for, even if the body
    // face stood in.
    return known[character] = static_cast<float>(advance) / MeasuringSize;
}

GlyphBitmap TtfFonts::Rasterise(Typeface face, char32_t character, int size, int outline) {
    TTF_Font* font = Open(FaceWith(face, character), size);
    // The palette indices of a shaded glyph are its coverage.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    GlyphBitmap glyph = CropToInk(*surface);
    // The surface starts at the pen, or further left if the glyph reaches there. With left = -3
    // its first column lies at -3; with left = 4 it lies at 0 and the crop already supplied the 4.
    glyph.Left += std::min(left, 0);
    // Likewise the first row lies at the ascent unless the glyph is taller: ascent 40 and ink from
    // row 10 give a Top of 30 above the baseline.
    glyph.Top += std::max(top, TTF_FontAscent(font));
    return outline > 0 && !glyph.Alpha.empty() ? Grow(glyph, outline) : glyph;
}

}  // namespace Platform
