#include "app/scenes/MainScene.h"
#include "data/Game.h"

namespace App {

using namespace VarnikTowerDefence;

void AddWorld() {}

}  // namespace App
