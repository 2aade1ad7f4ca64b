#include "app/scenes/MainScene.h"
#include "data/AudioManager.h"
#include "data/Game.h"
#include "data/TowerVisualManager.h"
#include "data/util/AdaptiveDragThreshold.h"
#include "data/util/PoolManager.h"
#include "data/util/SpriteSorter.h"

namespace App {

using namespace VarnikTowerDefence;

void AddData() {
    Scene::Add<AudioManager>("AudioManager");
    Scene::Add<TowerVisualManager>("TowerVisualManager");
    Scene::Add<PoolManager>("PoolManager");
    Scene::Add<SpriteSotingManager>("SpriteSotingManager");
    Scene::Add<AdaptiveDragThreshold>("AdaptiveDragThreshold");
}

}  // namespace App
