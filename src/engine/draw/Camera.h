#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

enum class CameraSlot { Bottom, Main, Front };

// Looks at its object's position. While it is disabled, nothing that belongs to it is drawn.
class Camera : public Component {
public:
    explicit Camera(CameraSlot slot) : mSlot(slot) {}
    static Camera* In(CameraSlot slot);
    static Camera* Main() { return In(CameraSlot::Main); }

    // Screen points are virtual pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse()(point); }
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen()(point); }
    Matrix ToScreen() const;
    float HalfWidth() const;

    void Build() override;

    // World units from the screen's centre to its top.
    float HalfHeight = 6.8f;

private:
    CameraSlot mSlot;
};

}  // namespace Engine
