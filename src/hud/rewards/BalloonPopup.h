/*
 * Declares the base that holds one package's currency, amount and video factor for its derived
 * popups.
 */
#pragma once

#include "data/Game.h"
#include "screens/rewards/VideoOfferPopup.h"

namespace VarnikTowerDefence {

class RewardConfirmationPopup;

// What the two popups of a balloon's package share.
class BalloonPopup : public VideoOfferPopup {
public:
    Handle<Label> RewardAmountText, RewardFactorText;
    Handle<Image> CurrencyIcon;
    // Made by the derived class in its Build; it must be set before PayMultiplied runs.
    Handle<RewardConfirmationPopup> ConfirmationAfterVideo;

protected:
    void BuildPopup();
    void OfferPackage(CurrencyType currency, double amount, RewardedVideoType videoKind);
    void PayMultiplied() override;

    CurrencyType mCurrencyType = CurrencyType::Gold;
    double mRewardAmount = 0;

private:
    Handle<Image> mHeap;
    // Replaced by each OfferPackage.
    int mRewardFactor = 1;
};

}  // namespace VarnikTowerDefence
