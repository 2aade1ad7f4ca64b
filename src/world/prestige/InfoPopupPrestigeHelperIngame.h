#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class InfoPopupPrestigeHelperIngame : public Component {
public:
    static inline Handle<InfoPopupPrestigeHelperIngame> Instance;

    void Open() {}
};

}  // namespace VarnikTowerDefence
