/*
 * Declares the balloon popup for gem and copper packages, whose amounts come in as whole numbers.
 */
#pragma once

#include "data/Game.h"
#include "hud/rewards/BalloonPopup.h"

namespace VarnikTowerDefence {

class FlyinGemCopperPopup : public BalloonPopup {
public:
    void Open(int rewardAmount, CurrencyType currencyType);
    void Build() override;

private:
    void OfferAgain(const OwedRewardData& owed) override;
    void PayPlain() override;
};

}  // namespace VarnikTowerDefence
