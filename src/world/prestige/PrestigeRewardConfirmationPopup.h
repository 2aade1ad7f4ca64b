#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class PrestigeRewardConfirmationPopup : public Component {
public:
    static inline Handle<PrestigeRewardConfirmationPopup> Instance;

    void Open(CurrencyType, double, std::function<void()>) {}
};

}  // namespace VarnikTowerDefence
