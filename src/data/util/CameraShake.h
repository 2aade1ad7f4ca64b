#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class ShakeType { Random, Vertical };

// TODO: seam
class CameraShake : public Component {
public:
    static inline Handle<CameraShake> Instance;

    void ShakeIt(float /*intensity*/, float /*decaySpeed*/, ShakeType, float /*delay*/) {}
};

}  // namespace VarnikTowerDefence
