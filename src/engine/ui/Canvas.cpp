/*
 * Sizes the root of a widget tree and converts its interface units to world space and to the
 * screen. LayOut measures the content and then places it, and LayOutIfStale repeats that at most
 * once a frame unless the canvas is marked stale. The two matrices lean on each other: each space
 * has one direction that it computes directly, and derives the other through the effective camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Time.h"
#include "engine/draw/Drawables.h"
#include "engine/scene/Input.h"

namespace Engine {
namespace {

constexpr float WorldUnitsPerInterfaceUnit = PixelsPerInterfaceUnit / PixelsPerWorldUnit;

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// Without a camera, the view is that of one at the origin.
Matrix WorldToScreen(const Camera* camera) {
    return camera ? camera->ToScreen() : Matrix::Place(ScreenSize() / 2, 0, {PixelsPerWorldUnit, PixelsPerWorldUnit});
}

}  // namespace

Canvas::Canvas(int order, Space space) : Order(order), mSpace(space) {
    if (space == Space::Screen) AlignX = AlignY = Align::Fill;
    Drawables::gCanvases.Add(this);
}

Camera* Canvas::EffectiveCamera() const {
    return WorldCamera ? WorldCamera.Get() : Camera::In(mSpace == Space::Screen ? CameraSlot::Front : CameraSlot::Main);
}

bool Canvas::IsVisible() const {
    if (!IsRunning()) return false;
    const Camera* camera = EffectiveCamera();
    // A canvas under another canvas's widgets shows only while that outer one does, and so on
    // upwards.
    const Widget* above = Object().Parent() ? Object().Parent()->AsWidget() : nullptr;
    const Canvas* outer = above ? above->OwnCanvas() : nullptr;
    return (!camera || camera->IsRunning()) && (!outer || outer->IsVisible());
}

Matrix Canvas::ToWorld() const {
    // ToScreen does not call back here for a screen canvas, nor does ToWorld call ToScreen for a
    // world canvas, so the pair cannot recurse endlessly.
    if (mSpace == Space::Screen) return WorldToScreen(EffectiveCamera()).Inverse() * ToScreen();
    const Matrix above = Object().Parent() ? Object().Parent()->LocalToWorld() : Matrix{};
    return above * Object().LocalToParent() *
           Matrix::Place({}, 0, {WorldUnitsPerInterfaceUnit, WorldUnitsPerInterfaceUnit});
}

Matrix Canvas::ToScreen() const {
    if (mSpace == Space::World) return WorldToScreen(EffectiveCamera()) * ToWorld();
    return Matrix::Place(ScreenSize() / 2, 0, {PixelsPerInterfaceUnit, PixelsPerInterfaceUnit});
}

void Canvas::LayOut() {
    // Cleared before the work, so that a mark set during measuring or placing survives it.
    mStale = false;
    mLaidOutInFrame = Time::Frame();
    const Vec2 wanted = Measure(InterfaceWidth);
    Place(Rect::Around({}, mSpace == Space::Screen ? ScreenSize() / PixelsPerInterfaceUnit : wanted));
}

// Widgets' fields change without notice, so a layout is trusted for one frame only.
void Canvas::LayOutIfStale() {
    if (mStale || mLaidOutInFrame != Time::Frame()) LayOut();
}

}  // namespace Engine
