#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class FlyingRewardController : public Component {
public:
    static inline Handle<FlyingRewardController> Instance;

    void ChangeStartEndPositions(Vec3 /*start*/, Vec3 /*end*/) {}
    void KillFlyingReward() {}
};

}  // namespace VarnikTowerDefence
