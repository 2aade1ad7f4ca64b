#pragma once

#include "progression/items/BaseItem.h"

namespace VarnikTowerDefence {

// An item that acts once: a skip, a prestige's orbs or a bag of gold.
class ClickUseItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    void Use(int gemPrice, const GameObject* flyOrigin) override;
};

}  // namespace VarnikTowerDefence
