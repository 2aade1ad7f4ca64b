#pragma once

#include "world/buildings/OrbMapObject.h"

namespace VarnikTowerDefence {

enum class OtherPrestigeClassType { None, Dragon, Slasher };

// A stone that raises the level of one class of cards: a class of towers, the dragons or the slashers.
class PrestigeMapObject : public OrbMapObject {
public:
    PrestigeMapObject(MapObjectType type, TowerClassType towerClass) : OrbMapObject(type), towerClassType(towerClass) {}
    PrestigeMapObject(MapObjectType type, OtherPrestigeClassType other)
        : OrbMapObject(type), IsTowerClass(false), OtherType(other) {}

    void Init(int mapId, const MapObjectData& mapObjectData) override;
    void ClickObject() override;
    void Upgrade() override;
    double GetCost() const override;
    void UpdateHitRatioText() override;
    void UpdatePopupUpgradeButton() override;
    // The gain over level 1, that many levels on.
    std::string GetDamage(int value) const;
    void UpdateCurrentLevel();
    void CanAffordOrb() { ShowNotification(); }
    void NotAffordOrb() { DisableNotification(); }
    bool Raises(OtherPrestigeClassType other) const { return !IsTowerClass && OtherType == other; }

    bool IsTowerClass = true;
    TowerClassType towerClassType = TowerClassType::Ranger;
    OtherPrestigeClassType OtherType = OtherPrestigeClassType::Dragon;

private:
    double FactorAt(int level) const;
};

}  // namespace VarnikTowerDefence
