#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class InfoPopupForConquestManager : public Component {
public:
    static inline Handle<InfoPopupForConquestManager> Instance;

    void Open() {}
};

}  // namespace VarnikTowerDefence
