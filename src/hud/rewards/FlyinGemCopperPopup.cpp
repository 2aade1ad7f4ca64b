/*
 * Offers a gem or copper package from a balloon and pays it out, either plainly here or multiplied
 * through the base class. An owed reward comes back through the same Open as a new one, so both
 * are shown alike.
 */
#include "hud/rewards/FlyinGemCopperPopup.h"

#include "data/save/SaveData.h"
#include "screens/rewards/RewardConfirmationPopup.h"
#include "screens/rewards/RewardParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// Seconds the popup stays up after a plain payout.
constexpr float CloseDelay = 1;
}

void FlyinGemCopperPopup::Build() {
    BuildPopup();
    // The gem and the copper package each have one, and each owes under its own name.
    ConfirmationAfterVideo =
        AddScreen<GemCopperRewardConfirmationPopup>(this->Object().Name + "Reward", DrawOrder::Popups);
}

void FlyinGemCopperPopup::Open(int rewardAmount, CurrencyType currencyType) {
    using enum RewardedVideoType;
    // The video kind follows the currency; a currency other than copper or gem is offered with
    // None.
    OfferPackage(currencyType, rewardAmount,
                 currencyType == CurrencyType::Copper ? FlyingPackageCopper
                 : currencyType == CurrencyType::Gem  ? FlyingPackageGem
                                                      : None);
}

void FlyinGemCopperPopup::OfferAgain(const OwedRewardData& owed) {
    Open(SaturatingInt(owed.Amount), owed.Currency);
}

void FlyinGemCopperPopup::PayPlain() {
    RewardParts::GiveWithShow(mCurrencyType, SaturatingInt(mRewardAmount), &CurrencyIcon->Object());
    // Paying and settling happen at once; only the closing waits.
    Settle();
    CallLater("Close", CloseDelay, [this] { Close(); });
}

}  // namespace VarnikTowerDefence
