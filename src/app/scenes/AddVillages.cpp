/*
 * Adds the building manager and the swipe detector as plain scene objects, then the village view
 * and the popups of buildings, lands and prestige. The view sits on the layer of the battle
 * interface, and the popups share one layer above the plain scene setup.
 */
#include "app/scenes/MainScene.h"
#include "theme/Theme.h"
#include "world/buildings/MapObjectManager.h"
#include "world/buildings/MapObjectUIManager.h"
#include "world/buildings/popups/InfoPopupForUnlockMapObjectManager.h"
#include "world/buildings/popups/ItemProductionPopup.h"
#include "world/prestige/InfoPopupForConquestManager.h"
#include "world/prestige/InfoPopupForPrestigeMapUnlocked.h"
#include "world/prestige/InfoPopupForUnlockManager.h"
#include "world/prestige/InfoPopupPrestigeHelper.h"
#include "world/prestige/InfoPopupPrestigeHelperIngame.h"
#include "world/prestige/PrestigeOfferPopup.h"
#include "world/prestige/PrestigeRewardConfirmationPopup.h"
#include "world/village/SwipeDetector.h"
#include "world/village/VillageUI.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddVillages() {
    Scene::Add<MapObjectManager>("Buildings");
    Scene::Add<SwipeDetector>("VillageSwipes");
    // Shares its draw order with the battle interface. CoreGameController::ToggleVillageMode shows
    // this view only in the village and the battle interface only outside it, so it does not leave
    // both visible.
    AddScreen<VillageUI>("VillageView", DrawOrder::Hud);
    AddScreen<MapObjectUIManager>("BuildingPopups", DrawOrder::Popups);
    AddScreen<ItemProductionPopup>("ItemChoice", DrawOrder::Popups);
    AddScreen<PrestigeOfferPopup>("PrestigeOffer", DrawOrder::Popups);
    // ToggleVillageMode calls Open on this popup at each entry into the village.
    AddScreen<InfoPopupPrestigeHelper>("PrestigeHelpPopup", DrawOrder::Popups);
    // Opened from the battle instead, by CoreGameController::OnStagePassed, while the highest
    // stage is within the range set for explaining the prestige.
    AddScreen<InfoPopupPrestigeHelperIngame>("PrestigeHint", DrawOrder::Popups);
    AddScreen<InfoPopupForUnlockMapObjectManager>("NewBuildingPopup", DrawOrder::Popups);
    AddScreen<InfoPopupForUnlockManager>("NewLandPopup", DrawOrder::Popups);
    AddScreen<InfoPopupForPrestigeMapUnlocked>("VillagePopup", DrawOrder::Popups);
    AddScreen<InfoPopupForConquestManager>("ConquestPopup", DrawOrder::Popups);
    AddScreen<PrestigeRewardConfirmationPopup>("PrestigeReward", DrawOrder::Popups);
}

}  // namespace App
