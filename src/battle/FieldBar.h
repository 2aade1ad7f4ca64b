#pragma once

#include "data/Game.h"
#include "engine/draw/Renderer.h"

namespace VarnikTowerDefence {

// A small inked bar over something on the field, centred on its object.
class FieldBar : public Renderer {
public:
    FieldBar(Vec2 size, Color fill);

    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override;

    // World units.
    Vec2 Size;
    Color FillColor;
    float FillAmount = 1;
};

}  // namespace VarnikTowerDefence
