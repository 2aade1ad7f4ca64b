#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// One node of a row that enemies walk. The MapManager owns the rows until the scene ends.
struct WayPoint {
    explicit WayPoint(const GameObject& point) : WayPointPosition(point.Position().XY()) {}

    void SetNextWaypoint(WayPoint* next) { NextWaypoint = next; }
    void SetPreviousWaypoint(WayPoint* previous) { PreviousWayPoint = previous; }

    Vec2 WayPointPosition;
    WayPoint* NextWaypoint = nullptr;
    WayPoint* PreviousWayPoint = nullptr;
    bool IsStartWaypoint = false;
};

// Where a walk back along a row ends: the point, and the node behind it.
struct DisplacementInfo {
    WayPoint* TargetWaypoint = nullptr;
    Vec2 TargetPosition;
};

}  // namespace VarnikTowerDefence
