/*
 * Declares the gold form of the balloon popup; Open fixes the currency and the video kind, so
 * callers give only an amount.
 */
#pragma once

#include "data/Game.h"
#include "hud/rewards/BalloonPopup.h"

namespace VarnikTowerDefence {

class FlyingGoldPopup : public BalloonPopup {
public:
    void Open(double goldAmount) { OfferPackage(CurrencyType::Gold, goldAmount, RewardedVideoType::FlyingPackageGold); }
    void Build() override;

private:
    void OfferAgain(const OwedRewardData& owed) override;
    void PayPlain() override;
};

}  // namespace VarnikTowerDefence
