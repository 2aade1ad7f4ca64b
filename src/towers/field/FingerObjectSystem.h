#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A hand that points at its object's position.
class FingerObjectSystem : public Component {
public:
    void ShowFinger(Vec3 worldPosition, float zDepth);
    void Show() { Object().Show(); }
    void HideFinger() { Object().Hide(); }

    void Build() override;
};

}  // namespace VarnikTowerDefence
