#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class FlyingReward : public Component {
public:
    void TakeHit() {}
};

}  // namespace VarnikTowerDefence
