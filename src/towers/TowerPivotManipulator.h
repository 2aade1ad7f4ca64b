#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Says where a tower's look has its pivot.
class TowerPivotManipulator : public Component {
public:
    Vec2 GetPivot() const { return (PivotTransform->Position() - Object().Position()).XY(); }

    Handle<GameObject> PivotTransform;
};

}  // namespace VarnikTowerDefence
