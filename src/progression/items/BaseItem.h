#pragma once

#include "progression/items/ItemInfo.h"

namespace VarnikTowerDefence {

// What an active item does, and how that is paid: with a free unit if there is one, and otherwise with gems.
class BaseItem {
public:
    explicit BaseItem(VarnikTowerDefence::ItemInfo* itemInfo) : ItemInfo(itemInfo) {}
    virtual ~BaseItem() = default;

    virtual void Upgrade(int /*gemPrice*/) {}
    // Icons of what it gives fly from `flyOrigin`.
    virtual void Use(int /*gemPrice*/, const GameObject* /*flyOrigin*/) {}
    bool CanUse(int gemPrice) const;
    // Pays for one use and reports it.
    void AfterUse(int gemPrice);
    ItemType Kind() const { return ItemInfo->BaseItem->ItemT; }

    VarnikTowerDefence::ItemInfo* ItemInfo;

protected:
    void ReturnToBattleIfAsked() const;
};

}  // namespace VarnikTowerDefence
