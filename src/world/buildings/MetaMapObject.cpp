/*
 * Runs a building that sells levels of one global bonus for orbs. The level belongs to
 * GlobalMetaController, and CurrentLevel is a copy that Init and Upgrade take from it. Upgrade
 * pays, raises the level there, and then refreshes the plate, the save and whatever depends on the
 * bonus.
 */
#include "world/buildings/MetaMapObject.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Label.h"
#include "towers/EntityManager.h"
#include "world/buildings/MapObjectUIManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

void MetaMapObject::Init(int mapId, const MapObjectData& mapObjectData) {
    OrbMapObject::Init(mapId, mapObjectData);
    MaxLevel = metaManager::current->getMapObjectMaxLevel(CurrentMapObjectType);
    // The level comes from the controller and not from the building's own saved data.
    CurrentLevel = GlobalMetaController::Instance->GetLevel(metaMapObjectType);
    OnOrbCurrencyChanged();
    UpdateHitRatioText();
}

void MetaMapObject::ClickObject() {
    if (TapReachesOpenBuilding()) MapObjectUIManager::Instance->MetaUIOpen(this);
}

void MetaMapObject::Upgrade() {
    if (CanUpgrade() && CanSpendOrb()) {
        // Has to be paid before the level rises, because GetCost reads CurrentLevel.
        CurrencyManager::Instance->DecreaseOrb(GetCost());
        AudioManager::Instance->PlayUpgradeTowerClassSfx(1);
        GlobalMetaController::Instance->IncreaseLevel(metaMapObjectType, 1);
        CurrentLevel = GlobalMetaController::Instance->GetLevel(metaMapObjectType);
        UpdateHitRatioText();
        Save();
        // The towers and the tower choice remember their prices.
        if (metaMapObjectType == GlobalMetaType::TowerUpgradeCostReducer) {
            EntityManager::Instance->UpdateTowerMetas();
            MapManager::Instance->InitTowerPointPopupInfos();
        }
    }
    // Runs whether or not a level was bought.
    OnOrbCurrencyChanged();
}

double MetaMapObject::GetCost() const {
    return metaManager::current->getMapObjectCost(CurrentMapObjectType, CurrentLevel);
}

void MetaMapObject::UpdatePopupUpgradeButton() {
    MapObjectUIManager::Instance->MetaUpgradeButtonUpdate(this);
}

void MetaMapObject::UpdateHitRatioText() {
    hitRatioText->SetText(GetMetaValue(0));
}

std::string MetaMapObject::GetMetaValue(int value) const {
    const double multiplier = GlobalMetaController::Instance->GetMultiplier(metaMapObjectType, InfluceType, value);
    // Turns the multiplier into a change in per cent: an Increaser at 1.25 gives 25, and any other
    // kind at 0.8 gives 1 - 0.8, so 20.
    const double change = InfluceType == MetaMapObjectInfluceType::Increaser ? multiplier - 1 : 1 - multiplier;
    return Extensions::ToStringNotation(change * 100) + " %";
}

}  // namespace VarnikTowerDefence
