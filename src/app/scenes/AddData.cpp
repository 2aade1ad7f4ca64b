#include "app/scenes/MainScene.h"
#include "data/AudioManager.h"
#include "data/Game.h"

namespace App {

using namespace VarnikTowerDefence;

void AddData() {
    Scene::Add<AudioManager>("AudioManager");
}

}  // namespace App
