#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Takes its object's first position as an offset from the camera, and keeps it there.
class AutoCamPositionFixer : public Component {
public:
    void OnCameraMoved(Vec3 pos) { Object().SetPosition(mDefaultPos + pos); }

    void OnStarted() override;

private:
    Vec3 mDefaultPos;
};

}  // namespace VarnikTowerDefence
