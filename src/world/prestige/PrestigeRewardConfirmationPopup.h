#pragma once

#include "screens/rewards/RewardConfirmationPopup.h"

namespace VarnikTowerDefence {

// Pays a prestige's orbs after the reload.
class PrestigeRewardConfirmationPopup : public RewardConfirmationPopup {
public:
    static inline Handle<PrestigeRewardConfirmationPopup> Instance;

    PrestigeRewardConfirmationPopup() { UseSimpleRewarding = true; }
    void Open(CurrencyType currType, double rewardAmount, std::function<void()> onClose) override;
    void OnGiveReward() override;
    void GiveReward(double amount);
    void LateClose() { Close(); }
    void Close() override;

    void Build() override;
    void OnCreated() override;
    // Orbs that weren't collected are offered again at the next start.
    void OnQuitting() override {}

    Handle<GameObject> ParentCanvas, FlyOrigin;
};

}  // namespace VarnikTowerDefence
