/*
 * Keeps the chain of lands in step with the save and moves the battle along it. Init gives the
 * lands their records, from the save or from defaults, and then picks the battle land and the
 * village land that later steps read. An advance changes the modes of the lands and hands them to
 * the save, but leaves mCurrentBattleMap alone. Static fields carry the conquered land over a
 * scene reload, and a stored key does so over a restart. TriggerConquerAnimation plays the
 * ceremony for that land, and EndConquest clears the flag and the key.
 */
#include "world/lands/MapManager.h"

#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "towers/field/FingerObjectSystem.h"
#include "world/lands/CameraManager.h"
#include "world/village/VillageUI.h"

namespace VarnikTowerDefence {

void MapManager::OnStarted() {
    // CurrentFingerObject() reads through mCurrentBattleMap, so the land has to be tested first.
    if (mCurrentBattleMap && CurrentFingerObject()) CurrentFingerObject()->HideFinger();

    // Makes a handler from a pointer to a Map method. It accepts whatever the event sends and
    // drops it, so one form fits all three currencies. Maps is read at each call, not copied here.
    const auto tellLands = [this](void (Map::*changed)()) {
        return [this, changed](const auto&...) {
            for (Map* map : Maps) (map->*changed)();
        };
    };
    CurrencyManager::Instance->OnCopperChanged.Subscribe(this, tellLands(&Map::CurrencyCopperChanged));
    CurrencyManager::Instance->OnOrbChanged.Subscribe(this, tellLands(&Map::CurrencyOrbChanged));
    CurrencyManager::Instance->OnGemChanged.Subscribe(this, tellLands(&Map::CurrencyGemChanged));
}

void MapManager::Init(WorldData& worldData) {
    if (!IsManuelSetOldState) IsOldActive = SaveLoadManager::Instance->SaveData()->SaveVersionId <= 0;
    for (Map* map : Maps) map->IsOldActive = IsOldActive;

    if (worldData.Inited)
        InitFromSave(worldData);
    else
        InitFromDefaults();

    UpdateMapsLockStatus(false);
    InitTowerPointPopupInfos();
    // Reads the paths of mCurrentBattleMap, so it has to come after the lands are set up.
    InitializeWaypoints();
    // A launch opens on the battle: gliding there would load the picture of every land on the way.
    if (!CoreGameController::Instance->OnPrestige())
        CameraManager::Instance->Object().MoveTo(mCurrentBattleMap->MapCenter->Position().XY());
    // After an advance the view goes to the villages first.
    if (!mNewMapOpened) CameraManager::Instance->MoveCameraToPos(mCurrentBattleMap->MapCenter->Position());
    VillageUI::Instance->Init(Maps);
}

void MapManager::InitFromDefaults() {
    for (Map* map : Maps) {
        MapData record;
        record.MapMode = map->MapT == MapType::Prestige    ? MapModeType::Village
                         : map->MapT == MapType::GreenLand ? MapModeType::BattleGround
                                                           : MapModeType::Undiscovered;
        map->Init(record, false);
    }
    mCurrentBattleMap = FindMapByType(MapType::GreenLand);
    mCurrentVillageMap = FindMapByType(MapType::Prestige);
    SaveLoadManager::Instance->SetWorldMaps(Maps);
}

// The repair runs first, so that a record names a battle ground by the time FindBattleGround looks
// for one. The flag given to a land's Init is true just for the land that the last advance
// conquered.
void MapManager::InitFromSave(WorldData& worldData) {
    RecoverBattleGround(worldData);
    for (MapData& record : worldData.Maps) {
        if (Map* map = FindMapById(record.Id))
            map->Init(record, mNewMapOpened && map->MapT == mPreviousBattleMapType);
        else
            Log::Error(fmt::format("Can't find map, id: {}", record.Id));
    }
    mCurrentBattleMap = FindBattleGround();
    Map* green = FindMapByType(MapType::GreenLand);
    // GreenLand is the first land that can be conquered. While it isn't a village, Prestige is the
    // one to show.
    mCurrentVillageMap = green->MapMode() == MapModeType::Village ? green : FindMapByType(MapType::Prestige);
}

// A damaged world may name no battle ground. The first land that is no village takes it, or else the last land.
void MapManager::RecoverBattleGround(WorldData& worldData) {
    std::vector<MapData>& records = worldData.Maps;
    // Gives end() for a land without a record, and savedAs then says false for every mode.
    const auto recordOf = [&](const Map* map) { return std::ranges::find(records, map->MapId, &MapData::Id); };
    const auto savedAs = [&](const Map* map, MapModeType mode) {
        return recordOf(map) != records.end() && recordOf(map)->MapMode == mode;
    };
    // Leaves out the first land of the chain, Prestige, which has no battlefield.
    const auto battleLands = std::span(Maps).subspan(1);
    if (std::ranges::any_of(battleLands, [&](Map* map) { return savedAs(map, MapModeType::BattleGround); })) return;

    Log::Error("The saved world has no battle ground");
    // The search stops short of the last land, so a failed search points at that land and not past
    // the end, and can be dereferenced. With Village, Village, Undiscovered, Undiscovered the
    // third takes the battle.
    const Map* heir = *std::find_if(battleLands.begin(), battleLands.end() - 1,
                                    [&](Map* map) { return !savedAs(map, MapModeType::Village); });
    // The record is looked up again after this, because emplace_back may move the vector's
    // contents and leave older iterators dangling.
    if (recordOf(heir) == records.end()) records.emplace_back().Id = heir->MapId;
    recordOf(heir)->MapMode = MapModeType::BattleGround;
}

void MapManager::UpdateMapsLockStatus(bool /*fromInit*/) {
    for (Map* map : Maps) map->UpdateMapObjectsLockStatus();
}

Map* MapManager::FindMapById(int id) const {
    for (Map* map : Maps)
        if (map->MapId == id) return map;
    return nullptr;
}

Map* MapManager::FindMapByType(MapType mapType) const {
    for (Map* map : Maps)
        if (map->MapT == mapType) return map;
    return nullptr;
}

Map* MapManager::FindBattleGround() const {
    for (Map* map : Maps)
        if (map->MapMode() == MapModeType::BattleGround) return map;
    return nullptr;
}

// Goes by the modes of the lands and not by mCurrentBattleMap, so after SetBattleGround it gives
// the new land's id while the battle is still on the old one. Without a battle ground it gives 0.
int MapManager::GetBattleMapIdSafely() const {
    const Map* map = FindBattleGround();
    return map ? map->MapId : 0;
}

// DarkLand is its own next land. TryAdvanceToNextMap and ResumeConquest compare the result with
// the input to see that there was nowhere to go.
MapType MapManager::GetNextGroundType(MapType mapType) {
    if (mapType < MapType::Prestige || mapType > MapType::DarkLand) return MapType::None;
    return mapType == MapType::DarkLand ? mapType : static_cast<MapType>(static_cast<int>(mapType) + 1);
}

MapType MapManager::GetPreviousGroundType(MapType mapType) {
    if (mapType < MapType::Prestige || mapType > MapType::DarkLand) return MapType::None;
    return static_cast<MapType>(static_cast<int>(mapType) - 1);
}

MapType MapManager::GetNextMap() const {
    return GetNextGroundType(mCurrentBattleMap->MapT);
}

Map* MapManager::GetPreviousMap(MapType mapType) const {
    return FindMapByType(GetPreviousGroundType(mapType));
}

void MapManager::TryAdvanceToNextMap() {
    const MapType next = GetNextMap();
    mNewMapOpened = next != mCurrentBattleMap->MapT;
    SetBattleGround(next);
}

// The battle stays where it is until the scene is reloaded from the save.
void MapManager::SetBattleGround(MapType mapType) {
    mPreviousBattleMapType = mCurrentBattleMap->MapT;
    // Village has to be set before BattleGround. On DarkLand both calls reach the same land, and
    // the second must win or no battle ground would be left.
    mCurrentBattleMap->SetMapMode(MapModeType::Village);
    FindMapByType(mapType)->SetMapMode(MapModeType::BattleGround);
    SaveLoadManager::Instance->SetWorldMaps(Maps);
}

bool MapManager::ResumeConquest() {
    const std::string stored = Platform::Get<Platform::Preferences>().Get(PendingConquestKey);
    const auto conquered = static_cast<MapType>(std::atoi(stored.c_str()));
    // A number that is no MapType fails IsMember. None and DarkLand both come back unchanged from
    // GetNextGroundType, so neither starts a ceremony.
    if (stored.empty() || !IsMember(conquered) || GetNextGroundType(conquered) == conquered) return false;
    mNewMapOpened = true;
    mPreviousBattleMapType = conquered;
    return true;
}

void MapManager::EndConquest() {
    mNewMapOpened = false;
    // Handed over before the save is requested, so that this save already carries the change.
    SaveLoadManager::Instance->StoreWithNextSave(PendingConquestKey, std::nullopt);
    SaveLoadManager::Instance->RequestSave();
}

void MapManager::TriggerConquerAnimation() {
    if (Map* conquered = FindMapByType(mPreviousBattleMapType)) conquered->TriggerAfterPrestigeAnimation();
}

}  // namespace VarnikTowerDefence
