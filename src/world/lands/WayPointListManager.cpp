/*
 * Makes three rows from one road by shifting each of its points sideways, at right angles to the
 * way the road runs there.
 */
#include "world/lands/WayPointListManager.h"

#include "world/lands/PathEditor.h"

namespace VarnikTowerDefence {

constexpr float RowSpacing = 0.2f;

void WayPointListManager::Build() {
    LeftPath = AddRow("Left", RowSpacing);
    CenterPath = AddRow("Center", 0);
    RightPath = AddRow("Right", -RowSpacing);
}

PathEditor* WayPointListManager::AddRow(const char* name, float leftward) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < mRoad.size(); ++i) {
        const Vec2 arriving = i > 0 ? (mRoad[i] - mRoad[i - 1]).Normalized() : Vec2{};
        const Vec2 leaving = i + 1 < mRoad.size() ? (mRoad[i + 1] - mRoad[i]).Normalized() : Vec2{};
        // A corner takes the mean of both directions, and an end has just one. On a road that runs
        // along (1, 0), the left row is shifted by (0, 0.2).
        const Vec2 heading = (arriving + leaving).Normalized();
        points.push_back(mRoad[i] + Vec2{-heading.Y, heading.X} * leftward);
    }
    return Object().AddChild(name)->Add<PathEditor>(std::move(points));
}

}  // namespace VarnikTowerDefence
