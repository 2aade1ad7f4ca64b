#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class SpriteSorter : public Component {
public:
};

}  // namespace VarnikTowerDefence
