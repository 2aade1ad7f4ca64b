#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// An item as content/items.json gives it. What the player has of it is in ItemInfo.
struct Item {
    // An inactive item can be owned, but has no behaviour and no row on the items page.
    bool IsActive = false;
    std::string Name;
    // Its key in saves.
    std::string ID;
    ItemType ItemT = ItemType::None;
    // Counted in uses a run instead of free units, and every use costs gems.
    bool IsPreUsable = false;
    std::string DetailedInfo, PopupText;
    Sprite CardIcon, UiIcon, InGameIcon;
    bool DefaultUnlocked = false;
    ItemDurationType ItemDurationT = ItemDurationType::ClickUse;
    bool CloseAfterClick = false;
    int Order = 0;
    CurrencyType BuyWith = CurrencyType::Gem;
};

struct Items {
    std::vector<Item> ItemList;
};

}  // namespace VarnikTowerDefence
