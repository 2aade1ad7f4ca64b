#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class CoreGameController : public Component {
public:
    static inline Handle<CoreGameController> Instance;

    bool OnPrestige() const { return false; }
    void SetActivateFastForward(bool) {}
    void ToggleVillageMode(bool, bool) {}
    void DeleteFakeTowers() {}
};

}  // namespace VarnikTowerDefence
