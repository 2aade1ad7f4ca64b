/*
 * Answers questions about the towers of a battle by type and passes building, removal, evolving
 * and level display on to them. TowerEntities is the shared state: each entity keeps its own
 * units, and Towers() gathers them anew on every call. A new tower goes to the entity of its type,
 * after which listeners and the map are told. Previews take a parallel path into lists that none
 * of the queries here read.
 */
#include "towers/EntityManager.h"
#include "battle/GamePhaseManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "towers/TowerEntity.h"
#include "towers/TowerUnit.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

// Returns null when no entity has the type, so callers test the result before they use it.
TowerEntity* EntityManager::FindEntity(TowerType tType) const {
    for (TowerEntity* entity : TowerEntities)
        if (entity->EntityTowerType == tType) return entity;
    return nullptr;
}

int EntityManager::CurrentLevel(TowerType tType) const {
    const TowerEntity* entity = FindEntity(tType);
    // The first unit speaks for its type. With nothing built the level is 1, so damage and DPS can
    // be asked for before the tower exists.
    return entity && !entity->TowerUnits.empty() ? entity->TowerUnits.front()->SessionLevel : 1;
}

bool EntityManager::MultipleLevelUpgradeIsAvailable() const {
    return CanUpgradeMultipleLevel && GamePhaseManager::Instance->CurrentPhase() == GamePhase::GameStart;
}

bool EntityManager::IsTowerAvailable(TowerType tType) const {
    const TowerEntity* entity = FindEntity(tType);
    return !entity || !entity->IsTowerBuilt;
}

double EntityManager::GetInitialTowerCost(TowerType tT) const {
    return metaManager::current->getTowerCost(tT, 0);
}

// The list is a copy, but its pointers go stale once towers are deleted or evolved, so use it at
// once.
std::vector<TowerUnit*> EntityManager::Towers() const {
    std::vector<TowerUnit*> towers;
    for (const TowerEntity* entity : TowerEntities)
        towers.insert(towers.end(), entity->TowerUnits.begin(), entity->TowerUnits.end());
    return towers;
}

std::vector<TowerInfo> EntityManager::GetCurrentTowerInfos() const {
    std::vector<TowerInfo> infos;
    for (const TowerUnit* tower : Towers()) infos.push_back({tower->CurrentTowerType, tower->SessionLevel});
    return infos;
}

void EntityManager::CreateTower(int id, int sessionLevel, Vec3 pos, TowerType tType) {
    for (TowerEntity* entity : TowerEntities) {
        if (entity->EntityTowerType != tType) continue;
        // TowerUnit::Place adds CenterOffset back, which puts the tower's centre on the spot. With
        // an offset of 0.5 up, a spot at height 3 gives an origin at 2.5 and a centre at 3.
        entity->CreateUnit(id, sessionLevel, pos - TowerUnit::CenterOffset);
        // Raised after CreateUnit, so listeners already find the new unit in Towers().
        NotifyTowerBuild(tType);
        MapManager::Instance->InitTowerPointPopupInfos();
    }
    mHasAnyTower = true;
}

void EntityManager::CreateFakeTower(int id, int sessionLevel, Vec3 pos, TowerType tType) {
    for (TowerEntity* entity : TowerEntities)
        if (entity->EntityTowerType == tType) entity->CreateFakeUnit(id, sessionLevel, pos - TowerUnit::CenterOffset);
}

void EntityManager::DeleteTowers() {
    for (TowerEntity* entity : TowerEntities) entity->DeleteUnit();
}

void EntityManager::DeleteFakeTowers() {
    for (TowerEntity* entity : TowerEntities) entity->DeleteFakeUnit();
}

double EntityManager::GetTowerLevelOneDamage(TowerType tType, int cardLevel) const {
    return TowerUnit::GetTowerDamage(tType, 1, cardLevel);
}

double EntityManager::GetTowerCurrentDamage(TowerType tType, int cardLevel) const {
    return TowerUnit::GetTowerDamage(tType, CurrentLevel(tType), cardLevel);
}

double EntityManager::GetTowerDPS(TowerType tType, int cardLevel) const {
    return TowerUnit::GetTowerDPS(tType, CurrentLevel(tType), cardLevel);
}

void EntityManager::UpdateTowerMetas() {
    for (TowerEntity* entity : TowerEntities) entity->UpdateTowerMetas();
}

void EntityManager::OnEvolveTowers(TowerType towerType) {
    if (TowerEntity* entity = FindEntity(towerType)) entity->EvolveTowers();
}

void EntityManager::TowerSelected() {
    for (TowerUnit* tower : Towers()) tower->ShowLevelIndicator();
}

void EntityManager::TowersDeselected() {
    for (TowerUnit* tower : Towers()) tower->HideLevelIndicator();
}

}  // namespace VarnikTowerDefence
