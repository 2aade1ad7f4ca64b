/*
 * Breaks a text into lines for a given width and draws it as large as its style and rectangle
 * allow. Broken works in ems, so one cached block serves any size with the same wrap width;
 * ContentSize and Draw share that cache.
 */
#include "engine/ui/Label.h"

#include "engine/draw/Painter.h"

namespace Engine {
namespace {

constexpr float Unbroken = std::numeric_limits<float>::infinity();
// In ems: the room that the outline takes on both sides together, and the leading that a tight label may give up.
constexpr float OutlineRoom = 0.24f, SpareLeading = 0.2f;
// Keeps rounding from breaking a line again that was measured to fit.
constexpr float BreakSlack = 0.01f;
constexpr float ShrinkStep = 0.94f;
// Sixteen steps of 0.94 go down to about 0.37 of the style's size.
constexpr int MaxShrinkSteps = 16;

float SideRoom(const TextStyle& style) {
    return style.Outline.A > 0 ? OutlineRoom : 0;
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    // No wrap width is negative, so this forces the next Broken to rebuild the block.
    mBrokenAt = -1;
    NoteLayoutChange();
}

const TextBlock& Label::Broken(float ems) const {
    const float wrapWidth = Style.Wraps ? std::max(ems - SideRoom(Style), 0.f) + BreakSlack : Unbroken;
    if (wrapWidth != mBrokenAt) mBlock = TextBlock(mText, Style.Face, wrapWidth);
    mBrokenAt = wrapWidth;
    return mBlock;
}

Vec2 Label::ContentSize(float width) {
    return (Broken(width / Style.Size).Size() + Vec2{SideRoom(Style), 0}) * Style.Size;
}

void Label::Draw(Painter& painter, const Matrix& toScreen, Color tint) const {
    const Vec2 room = mExtent - Vec2{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
    if (mText.empty() || room.X <= 0 || room.Y <= 0) return;
    float size = Style.Size;
    const auto needed = [&] { return Broken(room.X / size).Size() + Vec2{SideRoom(Style), -SpareLeading}; };
    // A smaller size fits more ems on a line, so each step may need fewer lines: a room of 200
    // holds 5 ems at size 40 and about 5.3 at 37.6.
    for (int step = 0; Style.Wraps && step < MaxShrinkSteps && needed().Y * size > room.Y; ++step) size *= ShrinkStep;
    // This call also leaves mBlock broken for the chosen size. The last fit below only scales it,
    // without breaking it anew.
    const Vec2 ems = needed();
    size = std::min({size, room.X / ems.X, room.Y / ems.Y});

    const float spare = (room.X - ems.X * size) / 2;
    const float shift = Style.Justify == Align::Start ? -spare : Style.Justify == Align::End ? spare : 0;
    const Vec2 centre{shift + (Padding.Left - Padding.Right) / 2, (Padding.Bottom - Padding.Top) / 2};
    painter.DrawText(mBlock, Style, toScreen * Matrix::Place(centre, 0, {size, size}), tint);
}

}  // namespace Engine
