/*
 * Raises the time scale when the item starts, and a delayed call on the same object resets it and
 * removes the item.
 */
#pragma once

#include "towers/items/InGameItem.h"

namespace VarnikTowerDefence {

// Speeds up game time for a while.
class FastForwardItem : public InGameItem {
public:
    // At factor 3, 30 game seconds pass in 10 real ones.
    static constexpr float FastForwardFactor = 3, GameSecondsOfUse = 30;

    void StartAction() override {
        MakeFastForward();
        CallLater("MakeNormal", GameSecondsOfUse, [this] { MakeNormal(); });
    }
    void MakeFastForward() { Time::SetScale(FastForwardFactor); }
    void MakeNormal() {
        Time::SetScale(1);
        Object().Destroy();
    }
};

}  // namespace VarnikTowerDefence
