#pragma once

#include "towers/items/InGameItem.h"

namespace VarnikTowerDefence {

// Shows its picture for a moment, and has no effect on enemies.
class FreezeItem : public InGameItem {
public:
    static constexpr float ShownSeconds = 3;

    void StartAction() override {
        CallLater("UnFreeze", ShownSeconds, [this] { UnFreeze(); });
    }
    void Freeze() {}
    void UnFreeze() { Object().Destroy(); }
};

}  // namespace VarnikTowerDefence
