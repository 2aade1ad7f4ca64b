/*
 * Uses a timed boost by moving its saved end time forward and restarting its countdown. The length
 * comes from the item's own kind, but the time is kept under TimerKind.
 */
#include "progression/items/PeriodicItem.h"

#include "data/balance/metaManager.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

ItemType PeriodicItem::TimerKind() const {
    switch (Kind()) {
        case ItemType::FastForwardTier2:
        case ItemType::FastForwardTier3: return ItemType::FastForwardTier1;
        case ItemType::AttackSpeedTier2:
        case ItemType::AttackSpeedTier3: return ItemType::AttackSpeedTier1;
        default: return Kind();
    }
}

void PeriodicItem::Use(int gemPrice, const GameObject* /*flyOrigin*/) {
    if (!CanUse(gemPrice)) return;
    ItemManager& items = *ItemManager::Instance;
    // Without a running timer this is -1, which would cost a second. A 600-second boost gives 600
    // then, and 720 with 120 left.
    const int remaining = std::max(items.GetRemainingTime(TimerKind()), 0);
    items.SetExpireTime(TimerKind(), SaturatingAdd(metaManager::current->getItemTimeDuration(Kind()), remaining));
    // Must follow SetExpireTime, as the countdown reads the remaining time when it starts.
    ActivePeriodicItemsManager::Instance->AddItemToList(this);
    ReturnToBattleIfAsked();
    AfterUse(gemPrice);
}

}  // namespace VarnikTowerDefence
