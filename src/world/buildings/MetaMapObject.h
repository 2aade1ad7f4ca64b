#pragma once

#include "world/buildings/OrbMapObject.h"

namespace VarnikTowerDefence {

// Raises one of the global upgrades, whose level it shows as its own.
class MetaMapObject : public OrbMapObject {
public:
    MetaMapObject(MapObjectType type, GlobalMetaType upgrade, MetaMapObjectInfluceType influence)
        : OrbMapObject(type), metaMapObjectType(upgrade), InfluceType(influence) {}

    void Init(int mapId, const MapObjectData& mapObjectData) override;
    void ClickObject() override;
    void Upgrade() override;
    double GetCost() const override;
    void UpdateHitRatioText() override;
    void UpdatePopupUpgradeButton() override;
    // The bonus that many levels on, such as "19 %".
    std::string GetMetaValue(int value) const;

    GlobalMetaType metaMapObjectType;
    MetaMapObjectInfluceType InfluceType;
};

}  // namespace VarnikTowerDefence
