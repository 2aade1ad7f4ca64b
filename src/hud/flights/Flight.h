#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// What the flying coins and cards share.
namespace Flight {

// A quadratic curve from `start` to `target` that bends towards `control`.
inline Vec2 Arc(Vec2 start, Vec2 control, Vec2 target, float t) {
    return Blend(Blend(start, control, t), Blend(control, target, t), t);
}

// Makes the object a picture that no layout moves.
Image* MakePiece(GameObject& object, float width, float height);
// Makes a coin turn, out of step with the others.
Animator* Spin(Image& coin);

}  // namespace Flight

}  // namespace VarnikTowerDefence
