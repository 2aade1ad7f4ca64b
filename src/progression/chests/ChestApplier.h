#pragma once

#include "progression/chests/Chest.h"

namespace VarnikTowerDefence {

class ChestApplier {
public:
    // Grants everything in it at once. Counting the chest as opened is the caller's task.
    static void ApplyChest(const Chest& chestInfo);
};

}  // namespace VarnikTowerDefence
