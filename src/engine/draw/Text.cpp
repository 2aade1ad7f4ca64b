/*
 * Breaks UTF-8 text into lines and measures them in ems. The text is decoded first, then added
 * piece by piece to the last line, and Width ends as that of the widest line.
 */
#include "engine/draw/Text.h"

#include <bit>

#include "platform/Registry.h"

namespace Engine {
namespace {

// Stands in for every character's width where there are no fonts.
constexpr float TypicalAdvance = 0.6f;

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Leading ones tell the kind of byte: none for ASCII, one for a continuation, more for a
        // lead byte. C3 A9 gives 3, then 3 << 6 | 0x29, which is E9.
        const int marks = std::countl_one(byte);
        if (marks == 1 && !characters.empty())
            characters.back() = (characters.back() << 6 | (byte & 0x3f)) & 0x1fffff;
        else
            characters += static_cast<char32_t>(byte & 0xff >> marks);
    }
    return characters;
}

float WidthOf(std::u32string_view text, Typeface face) {
    if (!Platform::Has<Platform::Fonts>()) return TypicalAdvance * static_cast<float>(text.size());
    float width = 0;
    for (const char32_t character : text) width += Platform::Get<Platform::Fonts>().Advance(face, character);
    return width;
}

}  // namespace

// Starts with one line, so back() is valid and an empty text still has a line's height.
TextBlock::TextBlock(std::string_view utf8, Typeface face, float wrapWidth) : Lines(1) {
    const std::u32string text = Decode(utf8);
    // A piece is a word with the space before it.
    for (std::size_t start = 0; start < text.size();) {
        if (text[start] == U'\n') {
            Lines.emplace_back();
            ++start;
            continue;
        }
        // Searching from start + 1 keeps a leading space in its piece and moves every round
        // forward.
        const std::size_t end = std::min(text.find_first_of(U" \n", start + 1), text.size());
        std::u32string_view piece = std::u32string_view(text).substr(start, end - start);
        start = end;
        // A word too wide for any line stays whole and overflows.
        if (piece[0] == U' ' && Lines.back().Width > 0 && Lines.back().Width + WidthOf(piece, face) > wrapWidth) {
            Lines.emplace_back();
            piece.remove_prefix(1);
        }
        Lines.back().Characters += piece;
        Lines.back().Width += WidthOf(piece, face);
        Width = std::max(Width, Lines.back().Width);
    }
}

}  // namespace Engine
