/*
 * Switches a land to one of its layouts and gathers that layout's build spots and three paths for
 * Map to copy.
 */
#include "world/lands/BattleMapManager.h"

#include "towers/spots/TowerPoint.h"
#include "world/lands/WayPointListManager.h"

namespace VarnikTowerDefence {

// One index serves all three lists, so a layout must have the same position in each. It must also
// be in range, since the last two calls index without a check.
void BattleMapManager::SetBattleMap(int index) {
    SetObjectActive(TerrainParents, index);
    SetObjectActive(WayPointParents, index);
    SetObjectActive(TowerParents, index);
    SetActiveTowerPointList(TowerParents, index);
    SetActiveWayPointList(WayPointParents, index);
}

void BattleMapManager::SetObjectActive(const Parents& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void BattleMapManager::SetActiveTowerPointList(const Parents& towerParents, int index) {
    // Without this the spots of the previous layout would stay in the list. Child order becomes
    // list order.
    ActiveTowerPointList.clear();
    for (GameObject* spot : towerParents[index]->Children()) ActiveTowerPointList.push_back(spot->Get<TowerPoint>());
}

void BattleMapManager::SetActiveWayPointList(const Parents& wayPointParents, int index) {
    const auto* rows = wayPointParents[index]->Get<WayPointListManager>();
    ActiveLeftPath = rows->LeftPath;
    ActiveCenterPath = rows->CenterPath;
    ActiveRightPath = rows->RightPath;
}

}  // namespace VarnikTowerDefence
