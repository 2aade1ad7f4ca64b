#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// What helps the player besides towers: a slasher or a skill.
class SupportUnit {
public:
    virtual ~SupportUnit() = default;

    virtual void UpgradeSessionLevel() {}
    virtual void InitSupportUnit() {}
    virtual void UpdateSupportUnit() {}
    virtual void OnSupporActionCompleted() {}
};

}  // namespace VarnikTowerDefence
