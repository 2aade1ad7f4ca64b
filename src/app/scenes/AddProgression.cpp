/*
 * Adds the analytics object and then the managers of cards, items, quests and flying rewards,
 * created in that order.
 */
#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "online/AnalyticsManager.h"
#include "progression/balloon/FlyingRewardController.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "progression/items/ItemManager.h"
#include "progression/quests/QuestManager.h"

namespace App {

using namespace VarnikTowerDefence;

void AddProgression() {
    // Added ahead of the others, so it exists when they are created.
    // CoreGameController::BuildTower still checks AnalyticsManager::Current before it reports a
    // tower.
    Scene::Add<AnalyticsManager>("AnalyticsManager");
    Scene::Add<CardManager>("CardManager");
    Scene::Add<ItemManager>("ItemManager");
    Scene::Add<ActivePeriodicItemsManager>("ActivePeriodicItemsManager");
    Scene::Add<QuestManager>("QuestManager");
    Scene::Add<FlyingRewardController>("FlyingRewardController");
}

}  // namespace App
