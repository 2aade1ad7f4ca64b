/*
 * Keeps an orb building's arrow and popup in step with the orb balance. OnOrbCurrencyChanged does
 * both, and a hard unlock runs it at once, as no change of balance may follow.
 */
#include "world/buildings/OrbMapObject.h"
#include "data/CurrencyManager.h"
#include "engine/ui/Label.h"
#include "world/buildings/MapObjectVisualManager.h"
#include "world/lands/Map.h"

namespace VarnikTowerDefence {

void OrbMapObject::CreateVisuals() {
    MapObject::CreateVisuals();
    // The base call above has to come first, as the plate and arrow belong to the visual.
    if (!hitRatioText) hitRatioText = CreatedMapObjectVisual->UseValuePlate();
    if (!blinkBox) blinkBox = CreatedMapObjectVisual->UpgradeArrow;
}

void OrbMapObject::Unlock(bool hardUnlock) {
    MapObject::Unlock(hardUnlock);
    if (hardUnlock) OnOrbCurrencyChanged();
}

bool OrbMapObject::CanSpendOrb() const {
    return CurrencyManager::Instance->CanSpendOrb(GetCost());
}

void OrbMapObject::OnOrbCurrencyChanged() {
    if (UpgradeCurrency != CurrencyType::Prestige) return;
    UpdatePopupUpgradeButton();
    CanSpendOrb() && CanUpgrade() ? ShowNotification() : DisableNotification();
}

void OrbMapObject::ShowNotification() {
    if (IsLocked || Land().MapMode() != MapModeType::Village) return;
    BlinkIt(true);
    ShowNotificationOnVillageButton();
}

}  // namespace VarnikTowerDefence
