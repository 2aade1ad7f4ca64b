#pragma once

#include <vector>

#include "data/Game.h"

namespace Engine {
class Animator;
}

namespace VarnikTowerDefence {

class FingerObjectSystem;
class MapObject;
class PathEditor;
class TowerPoint;
struct MapData;
struct MapObjectData;

// One land of the chain: first undiscovered, then the battle ground, and a village once it is conquered.
class Map : public Component {
public:
    // A building that has no record yet gets one in `mapData`.
    void Init(MapData& mapData, bool useConquerAnim);
    void InitMapMode(MapModeType mapMode, bool useConquerAnim);
    void InitMapObjects(std::vector<MapObjectData>& savedMapObjects);
    static int GetPassStage(MapType mapType);
    void FillDropAreas();

    void UpdateMapObjectsLockStatus();
    void IdleMapObjects();
    MapObject* FindMapObject(MapObjectType mapObjectType) const;
    void CurrencyCopperChanged();
    void CurrencyGemChanged();
    void CurrencyOrbChanged();
    void NotifyMapItemUI();
    // Switches the Visuals.
    void ShowHide(bool show);
    void TriggerAfterPrestigeAnimation();

    MapModeType MapMode() const { return mMapMode; }
    // Shows and hides nothing: the change is seen after the next scene load.
    void SetMapMode(MapModeType mapMode) { mMapMode = mapMode; }
    // Each has a SpriteRenderer whose Bounds are the area.
    const std::vector<Handle<GameObject>>& DropAreas() const { return mDropAreas; }
    bool IsPopupShowed() const { return mIsPopupShowed; }
    bool IsPrestigeHelpShowed() const { return mIsPrestigeHelpShowed; }
    // Both set their flag and save it.
    void SetPopupShowed();
    void SetIsPrestigeHelpShowed();
    // False while the conquest plays.
    bool CanMapObjectsClick() const { return mCanMapObjectsClick; }

    void OnCreated() override;

    int MapId = 0;
    MapType MapT = MapType::None;
    Handle<GameObject> MapCenter, VillageRoot, BattleFieldRoot;
    Handle<GameObject> BaloonStartPosition, BaloonEndPosition, DragonLandgingPosition;
    int PassStage = 10;
    // A spot's index is its id.
    std::vector<Handle<TowerPoint>> TowerPoints;
    Handle<GameObject> DropAreaRoot;
    Handle<Animator> SpawnerAnimator;
    std::vector<Handle<MapObject>> MapObjects;
    Handle<PathEditor> LeftPathEditor, RightPathEditor, CenterPathEditor;
    Handle<GameObject> RunAwayPoint, StolenGoldPopUpPoint;
    // Dressing that shows only while this is the village being viewed.
    std::vector<Handle<GameObject>> Visuals;
    Handle<FingerObjectSystem> CurrentFingerObject;
    bool IsOldActive = true;

private:
    Routine PrestigeAnimRoutine();
    Routine DropMapObjectsRoutine();
    void ShowBattlefield(bool show);

    MapModeType mMapMode = MapModeType::Undiscovered;
    std::vector<Handle<GameObject>> mDropAreas;
    bool mIsPopupShowed = false, mIsPrestigeHelpShowed = false, mCanMapObjectsClick = true;
    RoutineHandle mConquest;
};

}  // namespace VarnikTowerDefence
