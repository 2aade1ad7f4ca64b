#pragma once

#include "data/Game.h"
#include "engine/draw/Renderer.h"

namespace VarnikTowerDefence {

// A plant that leans in a wind which crosses the land. It costs nothing while it isn't drawn.
class SwayingSprite : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override {
        constexpr double Lean = 0.035, Pace = 1.7;
        const Vec3 at = Object().Position();
        const auto shear = static_cast<float>(Lean * std::sin(Time::RealNow() * Pace - at.X - at.Y * 0.8));
        SpriteRenderer::Draw(painter, toScreen * Matrix{.AxisY = {shear, 1}}, camera);
    }
};

}  // namespace VarnikTowerDefence
