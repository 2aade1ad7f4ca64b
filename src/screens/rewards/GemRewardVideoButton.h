#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class GemRewardVideoButton : public Component {
public:
    void Init() {}
    void Unlock() {}
};

}  // namespace VarnikTowerDefence
