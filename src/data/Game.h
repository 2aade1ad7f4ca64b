// The first include of every header of the game: the scene layer and the shared enumerations.
#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

namespace VarnikTowerDefence {
using namespace Engine;
}
