#pragma once

#include "data/Game.h"
#include "engine/draw/Renderer.h"

namespace VarnikTowerDefence {

// Leaves, snow or embers adrift over a land. Each mote's place is a formula of the time, so nothing is stepped.
class Weather : public SpriteRenderer {
public:
    // The drift is in world units a second.
    Weather(Sprite mote, Color tint, Vec2 drift, int count)
        : SpriteRenderer(mote, tint), mDrift(drift), mCount(count) {}

    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override;

private:
    Vec2 mDrift;
    int mCount;
};

}  // namespace VarnikTowerDefence
