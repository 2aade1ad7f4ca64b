#pragma once

#include <vector>

#include "data/Game.h"

namespace VarnikTowerDefence {

class PathEditor;

// The three rows of one layout: the middle of its road, and one to either side.
class WayPointListManager : public Component {
public:
    explicit WayPointListManager(std::vector<Vec2> road) : mRoad(std::move(road)) {}
    void Build() override;

    Handle<PathEditor> LeftPath, CenterPath, RightPath;

private:
    PathEditor* AddRow(const char* name, float leftward);

    std::vector<Vec2> mRoad;
};

}  // namespace VarnikTowerDefence
