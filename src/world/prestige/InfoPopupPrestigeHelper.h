#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class InfoPopupPrestigeHelper : public Component {
public:
    static inline Handle<InfoPopupPrestigeHelper> Instance;

    void Open() {}
};

}  // namespace VarnikTowerDefence
