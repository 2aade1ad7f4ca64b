#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class MapItemUI : public Component {
public:
    void Blink(bool) {}
    void Notify(bool) {}
};

}  // namespace VarnikTowerDefence
