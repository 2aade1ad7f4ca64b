#pragma once

#include "data/Game.h"
#include "screens/rewards/FreeGemOffer.h"

namespace VarnikTowerDefence {

// The store's free gems. The store calls Init each time it opens.
class FreeGemShop : public FreeGemOffer {
public:
    FreeGemShop() : FreeGemOffer(RewardedVideoType::RewardedGemShop) {}
    void Build() override;

    Handle<GameObject> ShopIconTrans, TimerParentObj;
    Handle<Label> RewardAmountText;

private:
    void ShowWait(bool waiting) override;
    void GiveReward(int reward) override;
};

}  // namespace VarnikTowerDefence
