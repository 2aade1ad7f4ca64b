/*
 * Gives the gold package its own confirmation popup and pays the plain amount by flying gold from
 * the popup. An owed package is opened again like a new one.
 */
#include "hud/rewards/FlyingGoldPopup.h"

#include "data/save/SaveData.h"
#include "online/AnalyticsManager.h"
#include "screens/rewards/RewardConfirmationPopup.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void FlyingGoldPopup::Build() {
    BuildPopup();
    ConfirmationAfterVideo = AddScreen<GoldRewardConfirmationPopup>("BalloonGoldReward", DrawOrder::Popups);
}

void FlyingGoldPopup::OfferAgain(const OwedRewardData& owed) {
    Open(owed.Amount);
}

void FlyingGoldPopup::PayPlain() {
    // Closing is passed on as the callback of FlyGold.
    FlyGold(mRewardAmount, CurrencyIcon->Object().Parent(), [this] { Close(); });
    AnalyticsManager::Current->onFlyingPackageEarned("Gold", false);
}

}  // namespace VarnikTowerDefence
