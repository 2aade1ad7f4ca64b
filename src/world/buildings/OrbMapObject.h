#pragma once

#include "world/buildings/MapObject.h"

namespace VarnikTowerDefence {

// A building that turns orbs into a lasting bonus. It shows the bonus on its plate, and an arrow while the next level
// can be bought.
class OrbMapObject : public MapObject {
public:
    explicit OrbMapObject(MapObjectType type) : MapObject(type) { UpgradeCurrency = CurrencyType::Prestige; }

    void CreateVisuals() override;
    void Unlock(bool hardUnlock) override;
    void OnOrbCurrencyChanged() override;

    virtual double GetCost() const = 0;
    bool CanSpendOrb() const;
    virtual void UpdateHitRatioText() = 0;
    // Tells an open popup of this building whether the next level can now be paid.
    virtual void UpdatePopupUpgradeButton() = 0;
    void ShowNotification();
    void DisableNotification() { BlinkIt(false); }
    void BlinkIt(bool value) { blinkBox->SetActive(value); }

    Handle<Label> hitRatioText;
    Handle<GameObject> blinkBox;
};

}  // namespace VarnikTowerDefence
