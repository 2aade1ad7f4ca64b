#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class InfoPopupForPrestigeMapUnlocked : public Component {
public:
    static inline Handle<InfoPopupForPrestigeMapUnlocked> Instance;

    void Open() {}
};

}  // namespace VarnikTowerDefence
