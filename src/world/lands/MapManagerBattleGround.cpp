/*
 * Turns the battle land's layout into what the battle walks and builds on. InitializeWaypoints
 * makes a chain of linked nodes from each path, and the row methods hand out pointers into those
 * chains. Building the rows again makes all such pointers invalid. Tower spots are found by their
 * index in the land's list.
 */
#include "towers/spots/TowerPoint.h"
#include "world/lands/MapManager.h"
#include "world/lands/PathEditor.h"

namespace VarnikTowerDefence {

namespace {

// Valid ids run from 0 to one less than the number of spots. Otherwise, or without a land, it logs
// an error and gives a default position.
Vec3 SpotPosition(const Map* map, int id) {
    if (map && id >= 0 && id < std::ssize(map->TowerPoints)) return map->TowerPoints[id]->Object().Position();
    Log::Error("There is a tower in Save , but there is not enough placement");
    return {};
}

}  // namespace

void MapManager::InitializeWaypoints() {
    mLeftWaypoints = BuildRow(*mCurrentBattleMap->LeftPathEditor);
    mRightWaypoints = BuildRow(*mCurrentBattleMap->RightPathEditor);
    mCenterWaypoints = BuildRow(*mCurrentBattleMap->CenterPathEditor);
}

std::vector<WayPoint> MapManager::BuildRow(const PathEditor& pathEditor) {
    std::vector<WayPoint> row;
    row.reserve(pathEditor.Points.size());
    for (const GameObject* point : pathEditor.Points) row.emplace_back(*point);
    if (!row.empty()) row.front().IsStartWaypoint = true;
    // Links are made once all nodes are in place, since a growing vector could move them.
    // Returning the row keeps its buffer, so the links still hold. The first node has nothing
    // behind it and the last nothing ahead.
    for (std::size_t i = 1; i < row.size(); ++i) {
        row[i - 1].SetNextWaypoint(&row[i]);
        row[i].SetPreviousWaypoint(&row[i - 1]);
    }
    return row;
}

std::vector<WayPoint>* MapManager::FindRow(RowPosition rp) {
    std::vector<WayPoint>* row = rp == RowPosition::Left     ? &mLeftWaypoints
                                 : rp == RowPosition::Right  ? &mRightWaypoints
                                 : rp == RowPosition::Center ? &mCenterWaypoints
                                                             : nullptr;
    // An empty row counts as missing, which lets callers use front() and back() without a test.
    return row && !row->empty() ? row : nullptr;
}

WayPoint* MapManager::GetStartWayPoint(RowPosition rp) {
    if (auto* row = FindRow(rp)) return &row->front();
    Log::Error("Start Waypoint couldn't be found.");
    return nullptr;
}

bool MapManager::CheckWaypointIsExit(const WayPoint* current, RowPosition rp) {
    if (const auto* row = FindRow(rp)) return current == &row->back();
    Log::Error("End Waypoint couldn't be found.");
    return false;
}

DisplacementInfo MapManager::GetWayPointByDisplacement(WayPoint* currentWaypoint, Vec2 currentPosition,
                                                       float displacement) {
    // Take nodes at x = 0 (the start), 2 and 5, a position of 6 with the node at 5, and a
    // displacement of 2.5. Reaching 5 uses up 1, and the 1.5 left is less than the 3 to the next
    // node, so the result is x = 3.5 with the node at 2.
    while (!currentWaypoint->IsStartWaypoint) {
        const Vec2 node = currentWaypoint->WayPointPosition;
        const float distance = Distance(node, currentPosition);
        if (distance > displacement) return {currentWaypoint, MoveTowards(currentPosition, node, displacement)};
        displacement -= distance;
        currentPosition = node;
        currentWaypoint = currentWaypoint->PreviousWayPoint;
    }
    return {currentWaypoint, currentWaypoint->WayPointPosition};
}

Vec3 MapManager::GetTowerPointPosition(int id) const {
    return SpotPosition(mCurrentBattleMap, id);
}

Vec3 MapManager::GetPreviousTowerPointPosition(int id) const {
    // GetPreviousMap may give null, which SpotPosition accepts.
    return SpotPosition(GetPreviousMap(mCurrentBattleMap->MapT), id);
}

}  // namespace VarnikTowerDefence
