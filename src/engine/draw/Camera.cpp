/*
 * Keeps the camera last built for each slot, and turns its object's position and HalfHeight into
 * the matrix from world units to screen pixels.
 */
#include "engine/draw/Camera.h"

#include "engine/scene/Input.h"

namespace Engine {
namespace {

Handle<Camera> gCameras[3];

}  // namespace

Camera* Camera::In(CameraSlot slot) {
    return gCameras[static_cast<int>(slot)];
}

void Camera::Build() {
    gCameras[static_cast<int>(mSlot)] = this;
}

float Camera::HalfWidth() const {
    return HalfHeight * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Matrix Camera::ToScreen() const {
    const Vec2 centre = Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} / 2;
    // On a screen 1920 pixels high, a HalfHeight of 6.8 gives 960 / 6.8, about 141 pixels.
    const float pixelsPerUnit = centre.Y / HalfHeight;
    return Matrix::Place(centre - Object().Position().XY() * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

}  // namespace Engine
