#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class EntityManager;

// Gives the registry an entity for each tower of content/towers.json, with a template for each of its looks.
void AddTowerEntities(EntityManager& registry);

}  // namespace VarnikTowerDefence
