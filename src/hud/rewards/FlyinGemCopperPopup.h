#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class FlyinGemCopperPopup : public Component {
public:
    void Open(int /*rewardAmount*/, CurrencyType) {}
};

}  // namespace VarnikTowerDefence
