#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "PlayfabManager.h"
#include "PackOfferManager.h"
#include "Purchaser.h"

namespace App {

using namespace VarnikTowerDefence;

void AddOnline() {
    Scene::Add<Purchaser>("Purchaser");
    Scene::Add<PlayfabManager>("PlayfabManager");
    Scene::Add<PackOfferManager>("PackOfferManager");
}

}  // namespace App
