/*
 * Adds the world to the scene by calling AddLands.
 */
#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "world/lands/WorldLayout.h"

namespace App {

using namespace VarnikTowerDefence;

void AddWorld() {
    AddLands();
}

}  // namespace App
