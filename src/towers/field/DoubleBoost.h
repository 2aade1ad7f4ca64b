#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class DoubleBoost : public Component {
public:
    explicit DoubleBoost(DoubleBoostType) {}
    void Unlock() {}
};

}  // namespace VarnikTowerDefence
