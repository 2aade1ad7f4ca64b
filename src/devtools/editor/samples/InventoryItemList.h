/*
 * Plain records for a list of inventory items, with defaults for a new entry and no behaviour of
 * their own.
 */
#pragma once

#include "devtools/editor/samples/TestSO.h"
#include "engine/Engine.h"

namespace VarnikMapEditor {

struct InventoryItem {
    std::string itemName = "New Item";
    Engine::Sprite itemIcon;
    Engine::Template itemObject;
    bool isUnique = false, isIndestructible = false, isQuestItem = false, isStackable = false, destroyOnUse = false;
    float encumbranceValue = 0;
    // Shared, so several items can point at one; null until it is set.
    std::shared_ptr<TestSO> thatlist;
};

// An example of an authored list.
struct InventoryItemList {
    std::vector<InventoryItem> itemList;
};

}  // namespace VarnikMapEditor
