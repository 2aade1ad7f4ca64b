#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class FlyingGoldPopup : public Component {
public:
    void Open(double /*goldAmount*/) {}
};

}  // namespace VarnikTowerDefence
