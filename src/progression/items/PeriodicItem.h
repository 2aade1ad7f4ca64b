#pragma once

#include "progression/items/BaseItem.h"

namespace VarnikTowerDefence {

// A boost that lasts for a time. Using it while it runs adds to that time.
class PeriodicItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    void Use(int gemPrice, const GameObject* flyOrigin) override;
    // The item whose timer it runs on: the three tiers of a boost share the first one's.
    ItemType TimerKind() const;
};

}  // namespace VarnikTowerDefence
