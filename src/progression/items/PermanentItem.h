#pragma once

#include "progression/items/BaseItem.h"

namespace VarnikTowerDefence {

// A bonus that grows with the item's level. It is in force from the moment that this is made.
class PermanentItem : public BaseItem {
public:
    explicit PermanentItem(VarnikTowerDefence::ItemInfo* itemInfo);

    void Upgrade(int gemPrice) override;

private:
    void ApplyLevel() const;
};

}  // namespace VarnikTowerDefence
