#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class MapObject;

// Gives the object the class of building that the type calls for.
MapObject* AddBuilding(GameObject& object, MapObjectType type);

}  // namespace VarnikTowerDefence
