/*
 * Turns sprites, sliced panels, posed rigs and text into quads, and gathers these into batches
 * that share a texture and a clip. All of them end in AddQuad, which drops what is out of view,
 * finds a batch through BatchFor and appends four vertices. Clip is read as each quad is added, so
 * it must be set before the drawing it is meant for. Flush and Discard only reset mUsed, so the
 * batches keep their memory for the next frame.
 */
#include "engine/draw/Painter.h"

#include "engine/draw/Atlas.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Pose.h"
#include "engine/scene/Input.h"
#include "platform/Registry.h"

namespace Engine {
namespace {

// How many batches back a quad looks for its texture, and how finely a batch remembers what it covers.
constexpr std::size_t LookBack = 8, MaxCovers = 64;
// In ems: the baseline below a line's middle, and the ink's drop below outlined text.
constexpr float BaselineDrop = 0.37f, InkDrop = 0.055f;

std::uint8_t ToByte(float level) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(level) * 255));
}

// Shares run up the sprite, texture coordinates down it.
Vec2 UvAt(const Rect& uv, Vec2 share) {
    return {Blend(uv.Min.X, uv.Max.X, share.X), Blend(uv.Max.Y, uv.Min.Y, share.Y)};
}

// The top of a share becomes the smaller v: the lower half of a sprite whose v runs from 0.2 to
// 0.6 gets 0.4 to 0.6.
Rect UvPart(const Rect& uv, const Rect& share) {
    return {UvAt(uv, {share.Min.X, share.Max.Y}), UvAt(uv, {share.Max.X, share.Min.Y})};
}

std::optional<Platform::PixelRect> ToPixels(const std::optional<Rect>& clip) {
    if (!clip) return std::nullopt;
    const auto round = [](float value) { return SaturatingInt(std::round(value)); };
    // The display counts y from the top: on a screen 1920 high, a clip that ends at 1900 starts at
    // pixel 20.
    return Platform::PixelRect{round(clip->Min.X), Screen::Height() - round(clip->Max.Y), round(clip->Size().X),
                               round(clip->Size().Y)};
}

}  // namespace

// A quad may join an earlier batch if nothing that was drawn since lies under it.
Painter::Batch& Painter::BatchFor(Platform::TextureId texture, const Rect& bounds) {
    const auto clip = ToPixels(Clip);
    // Goes from the newest batch backwards. Given batches A and B, a new quad for A joins it only
    // if it overlaps none of B's covers; otherwise it would slip beneath them, and a new batch is
    // begun. The match is tested before the overlap, because quads within one batch keep their
    // order anyway.
    for (std::size_t back = 1; back <= std::min(mUsed, LookBack); ++back) {
        Batch& batch = mBatches[mUsed - back];
        if (batch.Texture == texture && batch.Clip == clip) return batch;
        if (std::ranges::any_of(batch.Covers, [&](const Rect& cover) { return cover.Overlaps(bounds); })) break;
    }
    // Growing the list may move the batches, so a returned reference holds only until the next
    // call.
    if (mUsed == mBatches.size()) mBatches.emplace_back();
    Batch& batch = mBatches[mUsed++];
    batch.Texture = texture;
    batch.Clip = clip;
    batch.Vertices.clear();
    batch.Covers.clear();
    return batch;
}

// Here a corner's Share is its texture coordinate.
void Painter::AddQuad(Atlas* page, std::span<const Corner, 4> onScreen, bool glows) {
    Rect bounds{onScreen[0].Position, onScreen[0].Position};
    for (const Corner& corner : onScreen) bounds = bounds.Union({corner.Position, corner.Position});
    const auto height = static_cast<float>(Screen::Height());
    // Comes before page->Use(), so that a quad out of view doesn't put its page to use.
    if (!bounds.Overlaps(Clip.value_or(Rect{{}, {Platform::ScreenWidth, height}}))) return;

    Batch& batch = BatchFor(page ? page->Use() : GlyphCache::Shared().Texture(), bounds);
    // A quad that overlaps the last cover widens it, and so does any quad once there are MaxCovers
    // of them. The union may claim empty space, which can cost an extra batch but can't upset the
    // order.
    if (!batch.Covers.empty() && (batch.Covers.size() >= MaxCovers || batch.Covers.back().Overlaps(bounds)))
        batch.Covers.back() = batch.Covers.back().Union(bounds);
    else
        batch.Covers.push_back(bounds);
    // Colours are premultiplied by alpha. Under premultiplied blending an alpha of 0 adds the
    // colour and hides nothing, so glowing quads can share a batch with plain ones.
    for (const auto& [position, uv, tint] : onScreen) {
        const float alpha = Clamp01(tint.A);
        batch.Vertices.push_back({position.X, height - position.Y, ToByte(tint.R * alpha), ToByte(tint.G * alpha),
                                  ToByte(tint.B * alpha), ToByte(glows ? 0 : alpha), uv.X, uv.Y});
    }
}

void Painter::AddRect(Atlas* page, const Rect& area, const Rect& uv, const Matrix& toScreen, Color tint, bool glows) {
    // Parts of a nine-slice without a border have no width or height, and end here.
    if (tint.A <= 0 || area.Size().X == 0 || area.Size().Y == 0) return;
    // Bottom left, bottom right, top right, top left: Flush's indices need the corners in order
    // around the quad.
    const Corner corners[] = {{toScreen(area.Min), {uv.Min.X, uv.Max.Y}, tint},
                              {toScreen({area.Max.X, area.Min.Y}), uv.Max, tint},
                              {toScreen(area.Max), {uv.Max.X, uv.Min.Y}, tint},
                              {toScreen({area.Min.X, area.Max.Y}), uv.Min, tint}};
    AddQuad(page, corners, glows);
}

void Painter::DrawPart(Sprite sprite, const Rect& area, const Rect& share, const Matrix& toScreen, const Paint& paint) {
    const SpriteData* data = sprite.Data();
    if (!data || !data->Page) return;
    AddRect(data->Page, area, UvPart(data->Uv, share), toScreen, paint.Tint, paint.Glows);
    // The flash is a second quad over the first. Its alpha follows the tint's, so a sprite that is
    // half faded out flashes half as strongly.
    if (paint.Flash <= 0) return;
    // A sprite without a silhouette brightens itself instead.
    AddRect(data->Page, area, UvPart(data->HasFlash ? data->FlashUv : data->Uv, share), toScreen,
            Color::White().WithAlpha(paint.Flash * paint.Tint.A), !data->HasFlash);
}

void Painter::DrawSprite(Sprite sprite, const Matrix& toScreen, const Paint& paint) {
    if (sprite) DrawPart(sprite, sprite.Data()->Box, {{0, 0}, {1, 1}}, toScreen, paint);
}

void Painter::DrawSliced(Sprite sprite, const Rect& area, float unitsPerPixel, const Matrix& toScreen,
                         const Paint& paint) {
    if (!sprite || !sprite.Data()->Page) return;
    const Insets& slice = sprite.Data()->Slice;
    const Vec2 pixels = sprite.Size(), size = area.Size();
    // Borders that don't fit shrink together, so that corners stay round.
    float scale = unitsPerPixel;
    // With borders of 20 pixels left and right, one unit per pixel and an area 30 wide, the scale
    // drops to 30 / 40, so each border is 15 wide and the middle vanishes.
    if (slice.Left + slice.Right > 0) scale = std::min(scale, size.X / (slice.Left + slice.Right));
    if (slice.Top + slice.Bottom > 0) scale = std::min(scale, size.Y / (slice.Top + slice.Bottom));
    const float xs[] = {area.Min.X, area.Min.X + slice.Left * scale, area.Max.X - slice.Right * scale, area.Max.X};
    const float ys[] = {area.Min.Y, area.Min.Y + slice.Bottom * scale, area.Max.Y - slice.Top * scale, area.Max.Y};
    // Shares come from the unscaled borders, so a shrunken border still shows its whole part of
    // the picture.
    const float us[] = {0, slice.Left / pixels.X, 1 - slice.Right / pixels.X, 1};
    const float vs[] = {0, slice.Bottom / pixels.Y, 1 - slice.Top / pixels.Y, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawPart(sprite, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}},
                     toScreen, paint);
}

void Painter::DrawQuad(Sprite sprite, std::span<const Corner, 4> corners, const Matrix& toScreen, bool glows) {
    if (!sprite || !sprite.Data()->Page) return;
    std::array<Corner, 4> placed;
    // Share changes its meaning here, from a place within the sprite to the texture coordinate
    // that AddQuad expects.
    std::ranges::transform(corners, placed.begin(), [&](const Corner& corner) {
        return Corner{toScreen(corner.Position), UvAt(sprite.Data()->Uv, corner.Share), corner.Tint};
    });
    AddQuad(sprite.Data()->Page, placed, glows);
}

void Painter::DrawRig(const Rig& rig, const Animator* animator, const Matrix& toScreen, const Paint& paint) {
    // Without an animator, the rig is posed with no clip.
    const auto posed = Pose(rig, animator ? animator->Current() : nullptr, animator ? animator->Share() : 0);
    for (std::size_t index = 0; index < posed.size(); ++index) {
        const auto& [toRig, alpha, picture] = posed[index];
        if (!picture) continue;
        // Pieces without a silhouette are given no flash, or DrawPart would brighten them with
        // added light instead.
        DrawSprite(picture, toScreen * toRig,
                   {paint.Tint.WithAlpha(paint.Tint.A * alpha), paint.Glows || rig.Pieces[index].Glows,
                    picture.Data()->HasFlash ? paint.Flash : 0});
    }
}

void Painter::AddGlyphs(const TextBlock& block, const TextStyle& style, const Matrix& toScreen, Color tint,
                        bool outlined) {
    auto& fonts = Platform::Get<Platform::Fonts>();
    // The length of the matrix's y axis is the height of an em on the screen, and PixelScale turns
    // it into real pixels. Text that is scaled up thus moves on to larger glyphs.
    const int size = GlyphCache::SizeFor(toScreen.AxisY.Length() * Platform::Get<Platform::Display>().PixelScale());
    // Starts on the first line's baseline. In a block two LineHeights tall, that line's middle is
    // half a LineHeight above the origin, and its baseline 0.37 em below that.
    Vec2 pen{0, (block.Size().Y - TextBlock::LineHeight) / 2 - BaselineDrop};
    for (const auto& [characters, width] : block.Lines) {
        pen.X = style.Justify == Align::Start ? -block.Width / 2
                : style.Justify == Align::End ? block.Width / 2 - width
                                              : -width / 2;
        for (const char32_t character : characters) {
            // A space only moves the pen. So does a glyph that came back blank, as AddRect drops
            // its empty box.
            if (character != U' ') {
                const auto& [box, uv] = GlyphCache::Shared().Find(style.Face, character, size, outlined);
                AddRect(nullptr, {box.Min + pen, box.Max + pen}, uv, toScreen, tint, false);
            }
            pen.X += fonts.Advance(style.Face, character);
        }
        pen.Y -= TextBlock::LineHeight;
    }
}

void Painter::DrawText(const TextBlock& block, const TextStyle& style, const Matrix& toScreen, Color tint) {
    if (!Platform::Has<Platform::Fonts>() || tint.A <= 0) return;
    if (style.Outline.A > 0) {
        // The ink lies in layers, so it fades faster than the face to look as if both faded alike.
        const Color ink = style.Outline * tint.WithAlpha(tint.A * tint.A * tint.A);
        // The lowered ink comes first, then the ink in place, then the face on top. At a tint
        // alpha of 0.5, each layer of ink is drawn with 0.125 of its own alpha.
        AddGlyphs(block, style, toScreen * Matrix{.Origin = {0, -InkDrop}}, ink, true);
        AddGlyphs(block, style, toScreen, ink, true);
    }
    AddGlyphs(block, style, toScreen, style.Fill * tint, false);
}

int Painter::Flush() {
    // Every batch consists of quads, so one list of indices serves them all and only ever grows.
    // Ten quads have 40 vertices and need the first 60 indices.
    static std::vector<int> indices;
    for (const Batch& batch : std::span(mBatches).first(mUsed)) {
        const std::size_t needed = batch.Vertices.size() / 4 * 6;
        while (indices.size() < needed) {
            // With 6 indices in the list, the next quad starts at vertex 4 and adds 4, 5, 6, 4, 6,
            // 7.
            const int first = static_cast<int>(indices.size() / 6 * 4);
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        }
        Platform::Get<Platform::Display>().DrawTriangles(batch.Texture, batch.Vertices,
                                                         std::span(indices).first(needed), batch.Clip);
    }
    return static_cast<int>(std::exchange(mUsed, 0));
}

}  // namespace Engine
