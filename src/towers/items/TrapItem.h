#pragma once

#include "towers/items/InGameItem.h"

namespace VarnikTowerDefence {

// Stays where it was dropped, and has no effect on enemies.
class TrapItem : public InGameItem {};

}  // namespace VarnikTowerDefence
