/*
 * Draws a bar in two layers: an ink plate of the full Size, then a coloured fill that is inset by
 * the rim and cut from the right to FillAmount. Both layers go through one helper, which scales
 * the sprite's corners until the shorter side is fully round.
 */
#include "battle/FieldBar.h"

#include "engine/draw/Painter.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

namespace {

constexpr float Rim = 0.025f;

void DrawRounded(Painter& painter, const Rect& area, const Matrix& toScreen, Color colour) {
    static const Sprite rounded = "ui/rounded";
    // At least 1, so a sprite without a left slice doesn't cause a division by zero.
    const float corner = std::max(rounded.Data()->Slice.Left, 1.f);
    painter.DrawSliced(rounded, area, std::min(area.Size().X, area.Size().Y) / 2 / corner, toScreen, {colour});
}

}  // namespace

FieldBar::FieldBar(Vec2 size, Color fill) : Size(size), FillColor(fill) {
    // On a level of their own, all bars are drawn in one batch.
    Order = Theme::DrawOrder::FieldEffects + 1;
}

void FieldBar::Draw(Painter& painter, const Matrix& toScreen, const Camera&) const {
    DrawRounded(painter, Rect::Around({}, Size), toScreen, Theme::Palette::Ink);
    // Written as a negation so that NaN returns here too.
    if (!(FillAmount > 0)) return;
    Rect fill = Rect::Around({}, Size - Vec2{2 * Rim, 2 * Rim});
    // The left edge stays put. A bar 1 wide fills from -0.475 to 0.475, and at a FillAmount of 0.5
    // it ends at 0.
    fill.Max.X = Lerp(fill.Min.X, fill.Max.X, FillAmount);
    DrawRounded(painter, fill, toScreen, FillColor);
}

}  // namespace VarnikTowerDefence
