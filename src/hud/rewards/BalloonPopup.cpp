/*
 * Lays out the popup for a balloon's package, loads a package into it and hands the multiplied
 * reward to a confirmation popup. BuildPopup has to run before OfferPackage, because it binds the
 * labels and pictures that an offer fills in.
 */
#include "hud/rewards/BalloonPopup.h"

#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "online/AnalyticsManager.h"
#include "screens/rewards/RewardConfirmationPopup.h"
#include "screens/rewards/RewardParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void BalloonPopup::BuildPopup() {
    Add(Popup(Ribbon("Air Mail!", Tone::Neutral),
              Column(OnRays(Icon({}, 230).Bind(mHeap), 380), RewardParts::Amount(CurrencyIcon, RewardAmountText),
                     Row(TextButton("Collect", Tone::Neutral).Bind(TakeButton),
                         VideoButton("").Named("Multiply").Grow().Bind(WatchButton).Bind(RewardFactorText))
                         .Gap(16)
                         .FillX())));
}

void BalloonPopup::OfferPackage(CurrencyType currency, double amount, RewardedVideoType videoKind) {
    // A package that is still waiting here must not be lost under the new one.
    OnQuitting();
    mCurrencyType = currency;
    mRewardAmount = amount;
    // Read once for each offer, so the factor on the button is the one that is paid.
    mRewardFactor = metaManager::current->getFlyingRewardVideoBonus(currency);
    mHeap->Picture = RewardParts::HeapOf(currency);
    CurrencyIcon->Picture = RewardParts::IconOf(currency);
    RewardAmountText->SetText(Extensions::ToStringNotation(amount));
    RewardFactorText->SetText(fmt::format("Get {}X now!", mRewardFactor));
    Offer(videoKind, currency, amount);
}

// Uses the values the last OfferPackage stored: an amount of 50 with a factor of 3 opens the
// confirmation with 150.
void BalloonPopup::PayMultiplied() {
    ConfirmationAfterVideo->Open(mCurrencyType, mRewardAmount * mRewardFactor, {});
    AnalyticsManager::Current->onFlyingPackageEarned(NameOf(mCurrencyType), true);
}

}  // namespace VarnikTowerDefence
