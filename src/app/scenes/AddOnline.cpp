/*
 * Adds the objects for purchases, the backend, pack offers, ads and notifications. BuildMainScene
 * calls it after the screens are added.
 */
#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "online/NotificationScheduleManager.h"
#include "online/ads/adController.h"
#include "online/backend/PlayfabManager.h"
#include "online/purchases/PackOfferManager.h"
#include "online/purchases/Purchaser.h"

namespace App {

using namespace VarnikTowerDefence;

void AddOnline() {
    Scene::Add<Purchaser>("Purchaser");
    Scene::Add<PlayfabManager>("PlayfabManager");
    Scene::Add<PackOfferManager>("PackOfferManager");
    Scene::Add<adController>("adController");
    // CoreGameController asks this one for the page that a notification points to, and starts its
    // first setup from TryEnableNotifications.
    Scene::Add<NotificationScheduleManager>("NotificationScheduleManager");
}

}  // namespace App
