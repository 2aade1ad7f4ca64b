#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Map;
class MapObjectVisualManager;
struct MapObjectData;

// A village building. It is locked until its stage has been reached, then waits under a finger (soft-unlocked), and
// a tap opens it for good.
class MapObject : public Component {
public:
    explicit MapObject(MapObjectType type) : CurrentMapObjectType(type) {}

    virtual void Init(int mapId, const MapObjectData& mapObjectData);
    virtual void CreateVisuals();
    virtual void Unlock(bool hardUnlock);
    virtual void Save();
    virtual void ClickObject();
    virtual void Upgrade() {}
    virtual void GiveReward() {}
    virtual void PopupClose() { IsPopupActive = false; }
    virtual void OnCopperCurrencyChanged() {}
    virtual void OnOrbCurrencyChanged() {}
    virtual bool CanUpgrade() const { return CurrentLevel < MaxLevel; }

    int MapID() const { return mMapId; }
    static int GetUnlockStage(MapObjectType type);
    void EnableLockedVisual();
    void EnableUnlockedVisual();
    void SoftUnlock();
    void HardUnlock();
    void Unlocking();
    void StartIdle();
    void DropFromSky();
    void StatusOfFinger(bool objectReady);
    void OpenFinger() { StatusOfFinger(true); }
    void ShowNotificationOnVillageButton();
    static void HideNotificationOnVillageButton();
    bool CanAffordGemUpgrade() const;
    void OnGemCurrencyChanged() const { CanAffordGemUpgrade(); }

    void Build() override;

    MapObjectType CurrentMapObjectType;
    Handle<GameObject> LockedParent, UnlockedParent, CurrentFingerObject;
    bool IsLocked = true, IsSoftUnlocked = false;
    // A stage.
    int UnlockLevel = 10;
    // The currency whose changes the land passes on.
    CurrencyType UpgradeCurrency = CurrencyType::Gold;
    int CurrentLevel = 0, MaxLevel = 0;
    // Until it is first available, which is announced.
    bool IsNew = true;
    bool IsPopupActive = false;
    int upgradeIntCost = 5;
    Template MapObjectVisual;
    Handle<MapObjectVisualManager> CreatedMapObjectVisual;
    Handle<Animator> CurrentAnimator;

protected:
    // What every kind does with a tap first. True if it is left for the kind to act on.
    bool TapReachesOpenBuilding();
    Map& Land() const;
    bool IsInView() const;
    // Takes MaxLevel from the balance, and the saved level as far as that allows.
    void LoadLevel(int savedLevel);
    void Celebrate();
    // The one child, which carries the visual and whatever floats over it.
    GameObject& Stand() const { return *Object().Child(0); }

    // The tap went to a locked building.
    bool waitNextClick = false;

private:
    bool Animate(std::string_view trigger, std::string_view purpose);

    int mMapId = 0;
};

class BonusMapObject : public MapObject {
public:
    using MapObject::MapObject;
    void GiveReward() override { Save(); }
};

}  // namespace VarnikTowerDefence
