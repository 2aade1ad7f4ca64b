#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// The screen is this many virtual pixels wide, whatever the window's size.
inline constexpr int ScreenWidth = 1080;

using TextureId = int;

// Position in virtual pixels from the screen's top left. Colours and textures have premultiplied alpha, so a colour
// with no alpha adds light.
struct Vertex {
    float X, Y;
    std::uint8_t R, G, B, A;
    float U, V;
};

struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Display {
public:
    virtual ~Display() = default;
    // In virtual pixels; fixed at launch.
    virtual int Height() const = 0;
    // Real pixels to a virtual one, as the window stands now.
    virtual float PixelScale() const = 0;

    // A PNG among the resources. Throws std::runtime_error if it can't be read.
    virtual TextureId LoadTexture(const std::string& resource) = 0;
    // Its pixels are unknown until they are updated.
    virtual TextureId CreateTexture(int width, int height) = 0;
    virtual void UpdateTexture(TextureId texture, PixelRect area, std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void BeginFrame() = 0;
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               std::optional<PixelRect> clip) = 0;
    virtual void Present() = 0;
};

enum class Typeface { Body, Title };

// Coverage, row by row. Left and Top lead from the pen on the baseline to the top left pixel (Top is up).
struct GlyphBitmap {
    int Width = 0, Height = 0, Left = 0, Top = 0;
    std::vector<std::uint8_t> Alpha;
};

class Fonts {
public:
    virtual ~Fonts() = default;
    // As a share of the font size (the em).
    virtual float Advance(Typeface face, char32_t character) = 0;
    // The glyph at an em of `size` pixels, grown by `outline` pixels all round and solid inside.
    virtual GlyphBitmap Rasterise(Typeface face, char32_t character, int size, int outline) = 0;
};

}  // namespace Platform
