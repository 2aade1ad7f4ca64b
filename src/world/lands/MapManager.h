#pragma once

#include <optional>
#include <vector>

#include "data/Game.h"
#include "towers/popups/WorldSpacePopUpInfo.h"
#include "world/lands/Map.h"
#include "world/lands/WayPoint.h"

namespace VarnikTowerDefence {

struct TowerPointData;
struct WorldData;

// The chain of lands. One is the battle ground, those before it are villages and those after it undiscovered. It
// switches the view between them, and tells the battle where the battle ground's rows, spots and points are.
class MapManager : public Component {
public:
    static inline Handle<MapManager> Instance;
    // Colliders on this layer take the taps of village view.
    static constexpr int VillageTapLayer = 16;

    // These two carry a land advance across the reload that ends a prestige. The prestige's write also keeps the
    // conquered land under this key, until its ceremony is over, so that a game that ends first still holds it.
    static constexpr const char* PendingConquestKey = "PendingConquest";
    static MapType PreviousBattleMapType() { return mPreviousBattleMapType; }
    static bool NewMapOpened() { return mNewMapOpened; }
    static void SetNewMapOpened(bool opened) { mNewMapOpened = opened; }
    // Takes up a ceremony that the last game didn't finish. True if there is one.
    static bool ResumeConquest();
    static void EndConquest();

    // Takes the live save's world, to which it adds the records of new buildings.
    void Init(WorldData& worldData);
    void InitFromSave(WorldData& worldData);
    void InitFromDefaults();
    void UpdateMapsLockStatus(bool fromInit);

    Map* FindMapById(int id) const;
    Map* FindMapByType(MapType mapType) const;
    Map* FindBattleGround() const;
    static MapType GetNextGroundType(MapType mapType);
    static MapType GetPreviousGroundType(MapType mapType);
    MapType GetNextMap() const;
    Map* GetPreviousMap(MapType mapType) const;
    int GetBattleMapIdSafely() const;
    Map* CurrentBattleMap() const { return mCurrentBattleMap; }
    Map* CurrentVillageMap() const { return mCurrentVillageMap; }
    void SetCurrentVillageMap(Map* map) { mCurrentVillageMap = map; }

    void TryAdvanceToNextMap();
    void SetBattleGround(MapType mapType);
    void TriggerConquerAnimation();

    // The view: MapManagerView.cpp.
    bool IsVillageMode() const { return mIsVillageMode; }
    void SetVillageMode(bool isVillageMode, SwitchGoVillageType switchToNewVillage);
    void GotoVillageMap(MapType mapType);
    void GotoBattleMap();
    void SendDragonToBattleGround();
    void SendDragonToPrestigeMap();
    Vec2 GetDragonLandingPosition() const;
    Vec3 GetDragonPositionInPrestigeMap();

    // The battle ground's layout: MapManagerBattleGround.cpp.
    GameObject* RunAwayPoint() const { return mCurrentBattleMap->RunAwayPoint; }
    GameObject* StolenGoldPopUpPoint() const { return mCurrentBattleMap->StolenGoldPopUpPoint; }
    const std::vector<Handle<GameObject>>& DropAreas() const { return mCurrentBattleMap->DropAreas(); }
    FingerObjectSystem* CurrentFingerObject() const { return mCurrentBattleMap->CurrentFingerObject; }
    void InitializeWaypoints();
    // The nodes point at each other, so a row may be moved but not copied.
    static std::vector<WayPoint> BuildRow(const PathEditor& pathEditor);
    WayPoint* GetStartWayPoint(RowPosition rp);
    bool CheckWaypointIsExit(const WayPoint* current, RowPosition rp);
    // Walks back along the row from a position that lies beyond the waypoint.
    static DisplacementInfo GetWayPointByDisplacement(WayPoint* currentWaypoint, Vec2 currentPosition,
                                                      float displacement);
    Vec3 GetTowerPointPosition(int id) const;
    Vec3 GetPreviousTowerPointPosition(int id) const;

    // The build spots.
    void InitializeTowerPoints(const std::vector<TowerPointData>& savedPoints);
    bool TryUnlcokTowerPoint(TowerPoint* tP);
    void SaveTowerPointStatus(TowerPoint* tP, bool value);
    void UnLockTowerPoint(TowerPoint* tP);
    void DisableTowerPoint(int id);
    void SetEnableTowerPoints(bool enable);
    void InitTowerPointPopupInfos();
    void UpdatePopUpInfoCanAffords();
    bool OnBuildTower(int popUpID, TowerPoint* tP);

    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnFrame() override;

    // In chain order.
    std::vector<Handle<Map>> Maps;
    // Keeps IsOldActive as it is, whatever the save's format.
    bool IsManuelSetOldState = false;
    bool IsOldActive = true;
    Template FingerObjectPrefab;
    // The tower choice that all spots share, and the card behind each entry.
    std::vector<WorldSpacePopUpInfo> PopUpInfos;
    std::vector<CardInfo*> UnlockedTowerCards;

private:
    void RecoverBattleGround(WorldData& worldData);
    void RaycasToMapObject(Vec2 point);
    std::vector<WayPoint>* FindRow(RowPosition rp);

    static inline MapType mPreviousBattleMapType = MapType::None;
    static inline bool mNewMapOpened = false;

    bool mIsVillageMode = false;
    Handle<Map> mCurrentBattleMap, mCurrentVillageMap;
    std::optional<Vec3> mDragonPositionInPrestigeMap;
    std::vector<WayPoint> mLeftWaypoints, mRightWaypoints, mCenterWaypoints;
};

}  // namespace VarnikTowerDefence
