#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "platform/Display.h"

namespace Engine {

using Platform::Typeface;

// Start is left or top.
enum class Align { Start, Center, End, Fill };

struct TextStyle {
    Typeface Face = Typeface::Body;
    // The em, in interface units.
    float Size = 28;
    Color Fill = Color::White();
    // With no alpha there is no outline. Its width follows the size.
    Color Outline = {0, 0, 0, 0};
    Align Justify = Align::Center;
    // Breaks lines at spaces; "\n" always breaks.
    bool Wraps = false;
};

// A text broken into lines, measured in ems.
struct TextBlock {
    struct Line {
        std::u32string Characters;
        float Width = 0;
    };
    static constexpr float LineHeight = 1.25f;

    TextBlock() = default;
    TextBlock(std::string_view utf8, Typeface face, float wrapWidth);
    Vec2 Size() const { return {Width, LineHeight * static_cast<float>(Lines.size())}; }

    std::vector<Line> Lines;
    float Width = 0;
};

}  // namespace Engine
