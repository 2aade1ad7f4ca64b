/*
 * Sets up one land from its saved data and passes events on to its buildings. Init picks the
 * layout, then the mode, then gives each building its record, and last decides whether the
 * buildings start idling. The mode chooses between battlefield and village, and later also limits
 * unlocking and the map button's mark. Currency changes go only to buildings that are upgraded
 * with that currency.
 */
#include "world/lands/Map.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "progression/balloon/FlyingRewardController.h"
#include "world/buildings/MapObject.h"
#include "world/lands/BattleMapManager.h"
#include "world/lands/MapManager.h"
#include "world/village/MapItemUI.h"
#include "world/village/VillageUI.h"

namespace VarnikTowerDefence {

void Map::OnCreated() {
    if (MapT != MapType::Prestige) FillDropAreas();
}

void Map::FillDropAreas() {
    // assign replaces the old list, so a second call does not double the areas.
    const auto areas = DropAreaRoot->Children();
    mDropAreas.assign(areas.begin(), areas.end());
}

void Map::Init(MapData& mapData, bool useConquerAnim) {
    // Only lands with alternative layouts have this component. The others keep the spots and paths
    // already set on the map.
    if (auto* layouts = Object().Get<BattleMapManager>()) {
        layouts->SetBattleMap(IsOldActive ? 0 : 1);
        TowerPoints = layouts->ActiveTowerPointList;
        LeftPathEditor = layouts->ActiveLeftPath;
        CenterPathEditor = layouts->ActiveCenterPath;
        RightPathEditor = layouts->ActiveRightPath;
    }
    mIsPopupShowed = mapData.IsPopupShowed;
    mIsPrestigeHelpShowed = mapData.IsPrestigeHelpShowed;
    InitMapMode(mapData.MapMode, useConquerAnim);
    InitMapObjects(mapData.MapObjects);
    PassStage = GetPassStage(MapT);

    // A land that has just been conquered does not start its buildings idling here.
    const bool justConquered = MapManager::NewMapOpened() && MapT == MapManager::PreviousBattleMapType();
    if (!justConquered) IdleMapObjects();
}

void Map::InitMapMode(MapModeType mapMode, bool useConquerAnim) {
    mMapMode = mapMode;
    switch (mapMode) {
        // The whole object is hidden, so the battlefield and village roots are left as they are.
        case MapModeType::Undiscovered: Object().Hide(); break;
        // With the conquest animation the land still opens as a battlefield, although its mode is
        // already Village.
        case MapModeType::Village: ShowBattlefield(useConquerAnim); break;
        case MapModeType::BattleGround:
            FlyingRewardController::Instance->ChangeStartEndPositions(BaloonStartPosition->Position(),
                                                                      BaloonEndPosition->Position());
            ShowBattlefield(true);
            break;
    }
}

// Exactly one of the two roots is active after this call.
void Map::ShowBattlefield(bool show) {
    BattleFieldRoot->SetActive(show);
    VillageRoot->SetActive(!show);
}

void Map::InitMapObjects(std::vector<MapObjectData>& savedMapObjects) {
    for (MapObject* building : MapObjects) {
        auto record = std::ranges::find(savedMapObjects, building->CurrentMapObjectType, &MapObjectData::MapObjectT);
        if (record == savedMapObjects.end()) {
            // Growing the vector can invalidate the iterator, so it is taken again from emplace.
            // With two records and three known building types, the third gets a new record at
            // level 1, which stays in the saved list.
            record = savedMapObjects.emplace(record);
            record->MapObjectT = building->CurrentMapObjectType;
            record->Level = 1;
        }
        building->Init(MapId, *record);
    }
}

int Map::GetPassStage(MapType mapType) {
    return metaManager::current->getMapPassStage(mapType);
}

void Map::UpdateMapObjectsLockStatus() {
    if (mMapMode != MapModeType::Village) return;
    const int maxStage = SaveLoadManager::Instance->SaveData()->StageDat.MaxStage;
    // The unlock stage itself counts: a building with UnlockLevel 20 opens at stage 20, not at 19.
    // Buildings already open are skipped, so repeated calls do not unlock them twice.
    for (MapObject* building : MapObjects)
        if (building->IsLocked && maxStage >= building->UnlockLevel) building->Unlock(false);
}

void Map::IdleMapObjects() {
    for (MapObject* building : MapObjects) building->StartIdle();
}

// Gives the first match, or null if this land has no such building, so callers must check.
MapObject* Map::FindMapObject(MapObjectType mapObjectType) const {
    for (MapObject* building : MapObjects)
        if (building->CurrentMapObjectType == mapObjectType) return building;
    return nullptr;
}

void Map::CurrencyCopperChanged() {
    for (MapObject* building : MapObjects)
        if (building->UpgradeCurrency == CurrencyType::Copper) building->OnCopperCurrencyChanged();
}

void Map::CurrencyGemChanged() {
    for (MapObject* building : MapObjects)
        if (building->UpgradeCurrency == CurrencyType::Gem) building->CanAffordGemUpgrade();
}

void Map::CurrencyOrbChanged() {
    // Orbs go by the name Prestige in CurrencyType.
    for (MapObject* building : MapObjects)
        if (building->UpgradeCurrency == CurrencyType::Prestige) building->OnOrbCurrencyChanged();
}

void Map::NotifyMapItemUI() {
    // Marks a village other than the one being viewed. For the current village, or a land in
    // another mode, Notify gets false.
    const bool unseen = mMapMode == MapModeType::Village && MapManager::Instance->CurrentVillageMap() != this;
    if (MapItemUI* button = VillageUI::Instance->FindMapItemUI(MapT)) button->Notify(unseen);
}

void Map::ShowHide(bool show) {
    for (GameObject* visual : Visuals) visual->SetActive(show);
}

void Map::SetPopupShowed() {
    // The copy in memory is set along with the save, so IsPopupShowed answers true at once,
    // without another Init.
    mIsPopupShowed = true;
    SaveLoadManager::Instance->SetMapPopupShowed(MapId);
}

void Map::SetIsPrestigeHelpShowed() {
    mIsPrestigeHelpShowed = true;
    SaveLoadManager::Instance->SetPrestigeHelpShowed(MapId);
}

}  // namespace VarnikTowerDefence
