/*
 * Draws sprites and rigs inside a widget's rectangle and tells the layout what size they would
 * like. Image picks one of four ways to draw, nine-slice, tiles, pie or a single part, after
 * working out which area is covered and which share of the sprite shows. FigureView scales a rig
 * by its bounds and drives it through an Animator on the same object.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Painter.h"

namespace Engine {
namespace {

constexpr Rect WholeSprite{{0, 0}, {1, 1}};

// A picture's own size, or the one that keeps its shape beside the one side that is given.
Vec2 NaturalSize(Vec2 pixels, Vec2 given, float width) {
    if (pixels.X <= 0 || pixels.Y <= 0) return {};
    // A given width wins over a given height.
    const float scale = given.X > 0   ? given.X / pixels.X
                        : given.Y > 0 ? given.Y / pixels.Y
                                      : 1 / PixelsPerInterfaceUnit;
    // A 200x100 picture with a given width of 50 becomes 50x25; if only 40 is available, it
    // becomes 40x20.
    return pixels * std::min(scale, width / pixels.X);
}

// A fan from the centre, clockwise from the top, in steps that meet the corners.
void DrawPie(Painter& painter, Sprite sprite, const Rect& area, float amount, const Matrix& toScreen,
             const Paint& paint) {
    // Takes an offset from -1 to 1 on each axis and gives the matching point of both the area and
    // the sprite.
    const auto corner = [&](Vec2 fromCentre) {
        const Vec2 share = fromCentre / 2 + Vec2{0.5f, 0.5f};
        return Painter::Corner{area.Min + Vec2{share.X * area.Size().X, share.Y * area.Size().Y}, share, paint.Tint};
    };
    const auto rim = [&](float turn) {
        const Vec2 ray = Vec2::FromAngle(90 - 360 * turn);
        // Dividing by the longer component pushes the ray out to the square's edge: an eighth of a
        // turn, at 45 degrees, lands on (1, 1).
        return corner(ray / std::max(std::abs(ray.X), std::abs(ray.Y)));
    };
    // An amount of 0.3 takes three slices: two whole eighths, and one from 0.25 to 0.3.
    for (int eighth = 0; static_cast<float>(eighth) / 8 < amount; ++eighth) {
        const float from = static_cast<float>(eighth) / 8, to = std::min(from + 1.f / 8, amount);
        // The centre is given twice, which makes the quad a triangle.
        painter.DrawQuad(sprite, std::array{corner({}), rim(from), rim(to), corner({})}, toScreen, paint.Glows);
    }
}

void DrawTiles(Painter& painter, Sprite sprite, const Rect& area, Vec2 tile, const Matrix& toScreen,
               const Paint& paint) {
    // Both sides of the tile must be above zero, since the loops advance by them.
    for (int row = 0; static_cast<float>(row) * tile.Y < area.Size().Y; ++row) {
        for (int column = 0; static_cast<float>(column) * tile.X < area.Size().X; ++column) {
            const Vec2 corner = area.Min + Vec2{static_cast<float>(column) * tile.X, static_cast<float>(row) * tile.Y};
            // Tiles of 40 across a width of 100 start at 0, 40 and 80; the last is cut to 20 and
            // shows half of the sprite.
            const Rect part = Rect{corner, corner + tile}.Intersection(area);
            painter.DrawPart(sprite, part, {{}, {part.Size().X / tile.X, part.Size().Y / tile.Y}}, toScreen, paint);
        }
    }
}

}  // namespace

bool Image::IsSliced() const {
    if (!Picture) return false;
    const Insets& slice = Picture.Data()->Slice;
    return slice.Left + slice.Top + slice.Right + slice.Bottom > 0;
}

Vec2 Image::ContentSize(float width) {
    return IsSliced() || Fits != Fit::KeepAspect ? Vec2{} : NaturalSize(Picture.Size(), Size, width);
}

void Image::Draw(Painter& painter, const Matrix& toScreen, Color tint) const {
    const Vec2 pixels = Picture.Size();
    const float amount = Clamp01(FillAmount), unitsPerPixel = DetailScale / PixelsPerInterfaceUnit;
    // Also keeps the divisions by the picture's size below from meeting a zero.
    if (pixels.X <= 0 || pixels.Y <= 0 || mExtent.X <= 0 || mExtent.Y <= 0 || amount <= 0) return;
    const Paint paint{Tint * tint, Glows, Flash};
    const auto filled = [&](Rect rect) {
        if (Fills == FillFrom::Left) rect.Max.X = Blend(rect.Min.X, rect.Max.X, amount);
        if (Fills == FillFrom::Bottom) rect.Max.Y = Blend(rect.Min.Y, rect.Max.Y, amount);
        return rect;
    };

    Rect area = Rect::Around({}, mExtent), share = WholeSprite;
    if (IsSliced()) {
        area = filled(area);
        // A nearly empty bar is a dot, where a sliver would stick out of its round trough.
        if (amount < 1 && Fills == FillFrom::Left && area.Size().X < area.Size().Y)
            area = Rect::Around(area.Centre(), {area.Size().X, area.Size().X});
        return painter.DrawSliced(Picture, area, unitsPerPixel, toScreen, paint);
    }
    if (Fits == Fit::Tile) return DrawTiles(painter, Picture, filled(area), pixels * unitsPerPixel, toScreen, paint);
    const Vec2 scales{mExtent.X / pixels.X, mExtent.Y / pixels.Y};
    if (Fits == Fit::KeepAspect) area = Rect::Around({}, pixels * std::min(scales.X, scales.Y));
    // Cover crops the sprite evenly about its centre: a 100x100 picture in a 100x50 rectangle
    // shows its full width and the heights from 0.25 to 0.75.
    if (Fits == Fit::Cover) share = Rect::Around(share.Centre(), scales / std::max(scales.X, scales.Y));
    if (Fills == FillFrom::Clockwise && amount < 1) return DrawPie(painter, Picture, area, amount, toScreen, paint);
    // Area and share are cut by the same amount, so a partly filled picture is cropped and not
    // squeezed.
    painter.DrawPart(Picture, filled(area), filled(share), toScreen, paint);
}

void FigureView::Build() {
    // SetRig and Draw use this animator, so Build has to come first.
    mAnimator = Object().Add<Animator>();
    mAnimator->UseClips(mRig->Clips);
}

void FigureView::SetRig(std::string_view rig) {
    mRig = &Art::FindRig(rig);
    mAnimator->UseClips(mRig->Clips);
    NoteLayoutChange();
}

Vec2 FigureView::ContentSize(float width) {
    return NaturalSize(mRig->Bounds.Size(), Size, width);
}

void FigureView::Draw(Painter& painter, const Matrix& toScreen, Color tint) const {
    const Vec2 pixels = mRig->Bounds.Size();
    if (pixels.X <= 0 || pixels.Y <= 0) return;
    const float scale = std::min(mExtent.X / pixels.X, mExtent.Y / pixels.Y);
    // Moving by the scaled centre puts the middle of the rig's bounds, not its origin, on the
    // middle of the widget.
    painter.DrawRig(*mRig, mAnimator, toScreen * Matrix::Place(-mRig->Bounds.Centre() * scale, 0, {scale, scale}),
                    {tint});
}

}  // namespace Engine
