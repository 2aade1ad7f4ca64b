/*
 * Turns an item's level into a lasting bonus, once when the object is built from the saved level
 * and again after each upgrade.
 */
#include "progression/items/PermanentItem.h"

#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "progression/items/ItemManager.h"
#include "towers/EntityManager.h"

namespace VarnikTowerDefence {

PermanentItem::PermanentItem(VarnikTowerDefence::ItemInfo* itemInfo) : BaseItem(itemInfo) {
    ApplyLevel();
}

void PermanentItem::Upgrade(int gemPrice) {
    if (!CanUse(gemPrice)) return;
    // Must precede ApplyLevel, which reads the level that this raises.
    ItemManager::Instance->UpgradeItem(Kind());
    ApplyLevel();
    AfterUse(gemPrice);
    EntityManager::Instance->UpdateTowerMetas();
}

void PermanentItem::ApplyLevel() const {
    // Level 1 is the starting state and counts as no upgrade, so level 4 gives 3.
    const int upgrades = ItemInfo->Level - 1;
    switch (Kind()) {
        case ItemType::DamageBonus: return BonusManager::SetItemDamageBonus(upgrades);
        case ItemType::AttackSpeed: return CoreGameController::Instance->SetAttackSpeedMultiplier(upgrades);
        case ItemType::GoldBonus: return BonusManager::SetItemGoldBonus(upgrades);
        default: return;
    }
}

}  // namespace VarnikTowerDefence
