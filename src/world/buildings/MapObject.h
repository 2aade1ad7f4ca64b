#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct MapObjectData;

// TODO: seam
class MapObject : public Component {
public:
    explicit MapObject(MapObjectType type) : CurrentMapObjectType(type) {}

    virtual void Init(int mapId, const MapObjectData&) { mMapId = mapId; }
    virtual void Unlock(bool /*hardUnlock*/) {}
    virtual void ClickObject() {}
    virtual void OnCopperCurrencyChanged() {}
    virtual void OnOrbCurrencyChanged() {}
    bool CanAffordGemUpgrade() const { return false; }
    void StartIdle() {}
    void DropFromSky() {}
    void StatusOfFinger(bool /*objectReady*/) {}
    int MapID() const { return mMapId; }

    MapObjectType CurrentMapObjectType;
    bool IsLocked = true, IsSoftUnlocked = false, IsNew = true;
    int UnlockLevel = 10, CurrentLevel = 1;
    CurrencyType UpgradeCurrency = CurrencyType::Prestige;

private:
    int mMapId = 0;
};

}  // namespace VarnikTowerDefence
