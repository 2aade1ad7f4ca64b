#pragma once

#include <vector>

#include "data/Game.h"

namespace VarnikTowerDefence {

class PathEditor;
class TowerPoint;

// Chooses among a land's alternative layouts of terrain, rows and build spots: 0 is the old one, 1 the new.
class BattleMapManager : public Component {
public:
    using Parents = std::vector<Handle<GameObject>>;

    void SetBattleMap(int index);
    static void SetObjectActive(const Parents& objects, int index);
    void SetActiveTowerPointList(const Parents& towerParents, int index);
    void SetActiveWayPointList(const Parents& wayPointParents, int index);

    Parents TerrainParents, WayPointParents, TowerParents;
    std::vector<Handle<TowerPoint>> ActiveTowerPointList;
    Handle<PathEditor> ActiveLeftPath, ActiveCenterPath, ActiveRightPath;
};

}  // namespace VarnikTowerDefence
