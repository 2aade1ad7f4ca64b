/*
 * Ties a prestige stone to the class level held by CardManager, with CurrentLevel as a local copy
 * of it. Costs and bonus factors are looked up by that copy, so it is read back after each
 * upgrade. One stone serves one class, chosen by IsTowerClass and OtherType.
 */
#include "world/buildings/PrestigeMapObject.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "engine/ui/Label.h"
#include "online/AnalyticsManager.h"
#include "progression/cards/CardManager.h"
#include "world/buildings/MapObjectUIManager.h"

namespace VarnikTowerDefence {

using enum OtherPrestigeClassType;

void PrestigeMapObject::Init(int mapId, const MapObjectData& mapObjectData) {
    OrbMapObject::Init(mapId, mapObjectData);
    // The cap has to be known before UpdateCurrentLevel applies it, and the level before the arrow
    // and plate are worked out from it.
    MaxLevel = metaManager::current->getMapObjectMaxLevel(CurrentMapObjectType);
    UpdateCurrentLevel();
    OnOrbCurrencyChanged();
    UpdateHitRatioText();
}

void PrestigeMapObject::UpdateCurrentLevel() {
    CardManager& cards = *CardManager::Instance;
    // Cuts the stored level to the cap and returns it, so that the caller writes the cut value
    // back. A stored 12 with a cap of 10 leaves both sides at 10.
    const auto take = [this](int level) { return CurrentLevel = std::min(level, MaxLevel); };
    if (IsTowerClass) cards.SetTowerClassLevel(towerClassType, take(cards.GetTowerClassLevel(towerClassType)));
    if (Raises(Dragon)) cards.SetDragonClassLevel(take(cards.GetDragonClassLevel()));
    if (Raises(Slasher)) cards.SetSlasherClassLevel(take(cards.GetSlasherClassLevel()));
}

void PrestigeMapObject::ClickObject() {
    if (TapReachesOpenBuilding()) MapObjectUIManager::Instance->PrestigeUIOpen(this);
}

void PrestigeMapObject::Upgrade() {
    if (CanUpgrade() && CanSpendOrb()) {
        // Kept from before the upgrade, so that the charge is the price that was checked.
        const double cost = GetCost();
        if (IsTowerClass) {
            CardManager::Instance->UpgradeTowerClassLevel(towerClassType);
            AnalyticsManager::Current->onClassUpgraded(towerClassType);
        }
        if (Raises(Dragon)) CardManager::Instance->UpgradeDragonClassLevel();
        if (Raises(Slasher)) CardManager::Instance->UpgradeSlasherClassLevel();
        AudioManager::Instance->PlayUpgradeTowerClassSfx(1);
        CurrencyManager::Instance->DecreaseOrb(cost);
        UpdateCurrentLevel();
        UpdateHitRatioText();
    }
    OnOrbCurrencyChanged();
}

double PrestigeMapObject::GetCost() const {
    const metaManager& meta = *metaManager::current;
    if (IsTowerClass) return meta.getTowerClassUpgradeCost(CurrentLevel);
    if (Raises(Dragon)) return meta.getDragonClassUpgradeCost(CurrentLevel);
    return Raises(Slasher) ? meta.getSlasherClassUpgradeCost(CurrentLevel) : 0;
}

double PrestigeMapObject::FactorAt(int level) const {
    const metaManager& meta = *metaManager::current;
    if (IsTowerClass) return meta.getTowerClassDamageFactor(level);
    if (Raises(Dragon)) return meta.getDragonClassBonusFactor(level);
    return Raises(Slasher) ? meta.getSlasherClassBonusFactor(level) : 1;
}

std::string PrestigeMapObject::GetDamage(int value) const {
    // Measured against level 1, not the current level: at level 3, a value of 1 compares level 4
    // with level 1.
    return metaManager::getPercentageString(FactorAt(1), FactorAt(CurrentLevel + value)) + " %";
}

void PrestigeMapObject::UpdatePopupUpgradeButton() {
    MapObjectUIManager::Instance->PrestigeUpgradeButtonUpdate(this);
}

void PrestigeMapObject::UpdateHitRatioText() {
    hitRatioText->SetText(GetDamage(0));
}

}  // namespace VarnikTowerDefence
