#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class FingerObjectSystem : public Component {
public:
    void HideFinger() {}
};

}  // namespace VarnikTowerDefence
