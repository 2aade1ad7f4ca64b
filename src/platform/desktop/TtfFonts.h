#pragma once

#include <map>
#include <unordered_map>

#include "platform/Display.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name.

namespace Platform {

class TtfFonts : public Fonts {
public:
    // Throws std::runtime_error if a font is missing.
    TtfFonts();
    ~TtfFonts() override;

    float Advance(Typeface face, char32_t character) override;
    GlyphBitmap Rasterise(Typeface face, char32_t character, int size, int outline) override;

private:
    _TTF_Font* Open(Typeface face, int size);
    // The title face has few characters; the body face stands in for the rest.
    Typeface FaceWith(Typeface face, char32_t character);

    std::map<std::pair<Typeface, int>, _TTF_Font*> mOpened;
    std::unordered_map<char32_t, float> mAdvances[2];
};

}  // namespace Platform
