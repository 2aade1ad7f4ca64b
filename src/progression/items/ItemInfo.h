#pragma once

#include "progression/items/Item.h"

namespace VarnikTowerDefence {

// What the player has of one item. It keeps its address as long as the scene lasts, and changes through ItemManager.
class ItemInfo {
public:
    const Item* BaseItem = nullptr;
    bool Unlocked = false;
    int Level = 1;
    // Free units, and the uses that a pre-usable item has left in this run.
    int Amount = 0, PreAmount = 0;
    bool HasNotification = false;
    // When its timer ends, in TimeManager's seconds; 0 for no timer.
    int EpochTime = 0;
};

}  // namespace VarnikTowerDefence
