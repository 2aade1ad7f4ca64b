/*
 * Keeps the gold and damage bonuses as products of separate factors, in which 1 means no effect.
 * Each setter replaces its factor, so setting the same bonus twice does not compound it.
 */
#include "battle/BonusManager.h"

#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"

namespace VarnikTowerDefence {

namespace {

double VillageGoldGain() {
    // The village's gain is asked for at each call and not stored with the other factors, so Reset
    // leaves it alone.
    return GlobalMetaController::Instance->GetMultiplier(GlobalMetaType::GoldGain, MetaMapObjectInfluceType::Increaser,
                                                         0);
}

}  // namespace

double BonusManager::GetGoldBonus() {
    // With an item factor of 1.5, a village gain of 2 and no periodic bonus, the offline value is
    // 3. An active gold boost of 4 makes this one 12.
    return mGoldBoostBonus * GetGoldBonusForOfflineEarning();
}

double BonusManager::GetGoldBonusForOfflineEarning() {
    return mItemGoldBonus * VillageGoldGain() * mPeriodicGoldBonus;
}

void BonusManager::SetItemGoldBonus(int itemLevel) {
    mItemGoldBonus = metaManager::current->getPermanentItemGoldBonusMultipier(itemLevel);
}

void BonusManager::SetItemDamageBonus(int itemLevel) {
    mItemDamageBonus = metaManager::current->getPermanentItemDamageMultipier(itemLevel);
}

void BonusManager::SetPeriodicDamageBonus(bool active) {
    mPeriodicDamageBonus = active ? metaManager::current->getPeriodicDamageBonus() : 1;
}

void BonusManager::SetPeriodicGoldBonus(bool active) {
    mPeriodicGoldBonus = active ? metaManager::current->getPeriodicGoldBonus() : 1;
}

void BonusManager::Reset() {
    mGoldBoostBonus = mItemGoldBonus = mPeriodicGoldBonus = 1;
    mDamageBoostBonus = mItemDamageBonus = mPeriodicDamageBonus = 1;
}

}  // namespace VarnikTowerDefence
