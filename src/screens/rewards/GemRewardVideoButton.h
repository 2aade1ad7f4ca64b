/*
 * Declares the battle HUD's gem offer, a FreeGemOffer tied to the RewardedGemInGame video, which
 * holds a lock, an opening label and the popup that asks before the video.
 */
#pragma once

#include "data/Game.h"
#include "screens/rewards/FreeGemOffer.h"

namespace VarnikTowerDefence {

class GemRewardVideoPopup;

// The HUD's free gems.
class GemRewardVideoButton : public FreeGemOffer {
public:
    GemRewardVideoButton() : FreeGemOffer(RewardedVideoType::RewardedGemInGame) {}
    void Init() override;
    void Unlock();
    void OnButtonClick();
    void Build() override;

    Handle<GameObject> LockButton;
    Handle<Label> OpensAt;
    Handle<GemRewardVideoPopup> InGameRewardedGemPopup;

private:
    void ShowWait(bool waiting) override;
    void GiveReward(int reward) override;

    // A new button starts out locked.
    bool unlocked = false;
};

}  // namespace VarnikTowerDefence
