/*
 * Popup of a MetaMapObject, which it keeps linked from one Init to the next so that Upgrade and
 * Close know their building.
 */
#pragma once

#include "world/buildings/popups/MapObjectPopupManager.h"

namespace VarnikTowerDefence {

class MetaMapObject;
struct MapObjectSprite;

class MetaMapObjectPopupManager : public MapObjectPopupManager {
public:
    void Init(MetaMapObject* building);
    void UpdateUpgradeButton(MapObject* mapObject) override;
    void Upgrade() override;
    void ChangeStaticThings(const MapObjectSprite& data);
    void GetUpgradeInfo(const MapObjectSprite& data);
    void Close();

    void Build() override;

    // Set by Init. Upgrade and Close do nothing while it is null.
    Handle<MetaMapObject> metaMapObject;
    Handle<Image> Slot;
    Handle<Label> DescriptionText, CurrentValueText, ValueInfo;
};

}  // namespace VarnikTowerDefence
