#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class TowerPoint : public Component {
public:
};

}  // namespace VarnikTowerDefence
