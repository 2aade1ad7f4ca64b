#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// What a built tower and an enemy have in common.
class Unit : public Component {
public:
    virtual void UpgradeSessionLevel(int levelIncrease) = 0;

    // The level in the current run.
    int SessionLevel = 0;
    // For a tower, its build spot.
    int Id = 0;
};

}  // namespace VarnikTowerDefence
