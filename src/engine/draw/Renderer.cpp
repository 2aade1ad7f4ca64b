/*
 * Draws sprites, rigs and texts through a Painter, after bringing pixels or ems to world units. A
 * Renderer enters itself in Drawables::gRenderers when it is constructed, and its Draw only reads
 * its state.
 */
#include "engine/draw/Renderer.h"

#include "engine/draw/Drawables.h"
#include "engine/draw/Painter.h"

namespace Engine {
namespace {

// The origin is left alone, so the content shrinks about the object's position.
Matrix Scaled(const Matrix& matrix, float factor) {
    return {matrix.AxisX * factor, matrix.AxisY * factor, matrix.Origin};
}

}  // namespace

Renderer::Renderer() {
    Drawables::gRenderers.Add(this);
}

void SetDrawOrder(GameObject& root, int order, CameraSlot seenBy) {
    for (const GameObject* object : root.Subtree()) {
        for (Renderer* renderer : object->GetAll<Renderer>()) {
            renderer->Order = order;
            renderer->SeenBy = seenBy;
        }
    }
}

Rect SpriteRenderer::LocalArea() const {
    const Vec2 pixels = Picture.Size();
    // Without a picture there is no size to divide by below, so the area is Size around the
    // object.
    if (pixels.X <= 0 || pixels.Y <= 0) return Rect::Around({}, Size);
    const Vec2 size = Size == Vec2{} ? pixels / PixelsPerWorldUnit : Size;
    const Vec2 corner = Picture.Data()->Box.Min;
    // The corner keeps its share of the picture: at -25 of 100 pixels with a Size.X of 2, the area
    // runs from -0.5 to 1.5.
    const Vec2 min{corner.X / pixels.X * size.X, corner.Y / pixels.Y * size.Y};
    return {min, min + size};
}

Rect SpriteRenderer::Bounds() const {
    return Object().LocalToWorld().Bounds(LocalArea());
}

void SpriteRenderer::Draw(Painter& painter, const Matrix& toScreen, const Camera&) const {
    painter.DrawSliced(Picture, LocalArea(), 1 / PixelsPerWorldUnit, toScreen, {Tint, Glows, Flash});
}

void Figure::Build() {
    mAnimator = Object().Add<Animator>();
    mAnimator->UseClips(mRig->Clips);
}

void Figure::SetRig(std::string_view rig) {
    mRig = &Art::FindRig(rig);
    // Needs the animator that Build adds. UseClips restarts it, so its parameters are lost.
    mAnimator->UseClips(mRig->Clips);
}

void Figure::Draw(Painter& painter, const Matrix& toScreen, const Camera&) const {
    painter.DrawRig(*mRig, mAnimator, Scaled(toScreen, 1 / PixelsPerWorldUnit), {Tint, Glows, Flash});
}

void TextRenderer::Draw(Painter& painter, const Matrix& toScreen, const Camera&) const {
    // With no limit to the width, only "\n" breaks lines here.
    const TextBlock block(Text, Style.Face, std::numeric_limits<float>::infinity());
    painter.DrawText(block, Style, Scaled(toScreen, Style.Size * PixelsPerInterfaceUnit / PixelsPerWorldUnit), Tint);
}

}  // namespace Engine
