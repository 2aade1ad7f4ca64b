#pragma once

#include "engine/draw/Art.h"

namespace Engine {

struct PosedPiece {
    // To the rig's pixels.
    Matrix ToRig;
    float Alpha = 1;
    Sprite Picture;
};

// Where each piece is at that share of a clip, or at rest without one.
std::vector<PosedPiece> Pose(const Rig& rig, const Clip* clip, float share);

}  // namespace Engine
