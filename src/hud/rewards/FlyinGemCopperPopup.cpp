#include "hud/rewards/FlyinGemCopperPopup.h"

#include "screens/rewards/RewardConfirmationPopup.h"
#include "screens/rewards/RewardParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr float CloseDelay = 1;
}

void FlyinGemCopperPopup::Build() {
    BuildPopup();
    ConfirmationAfterVideo = AddScreen<GemCopperRewardConfirmationPopup>("BalloonReward", DrawOrder::Popups);
}

void FlyinGemCopperPopup::Open(int rewardAmount, CurrencyType currencyType) {
    using enum RewardedVideoType;
    OfferPackage(currencyType, rewardAmount,
                 currencyType == CurrencyType::Copper ? FlyingPackageCopper
                 : currencyType == CurrencyType::Gem  ? FlyingPackageGem
                                                      : None);
}

void FlyinGemCopperPopup::PayPlain() {
    RewardParts::GiveWithShow(mCurrencyType, SaturatingInt(mRewardAmount), &CurrencyIcon->Object());
    CallLater("Close", CloseDelay, [this] { Close(); });
}

}  // namespace VarnikTowerDefence
