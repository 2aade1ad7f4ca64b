/*
 * Puts the balance manager, metaManager, into the scene being built.
 */
#include "app/scenes/MainScene.h"
#include "data/balance/metaManager.h"

namespace App {

using namespace VarnikTowerDefence;

void AddBalance() {
    Scene::Add<metaManager>("metaManager");
}

}  // namespace App
