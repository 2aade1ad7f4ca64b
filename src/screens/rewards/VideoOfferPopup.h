#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A reward to take as it is, or multiplied after a video. Each offer is paid once, also if the game is closed on it.
// Its object is hidden while it is closed.
class VideoOfferPopup : public Component {
public:
    void OnTakeClicked();
    void OnWatchClicked();
    // Only the first answer to an offer counts.
    void AdFinishedCallback(bool success);
    void Close();

    void OnCreated() override;
    void OnQuitting() override;

    Handle<Button> TakeButton, WatchButton;

protected:
    // Shows the popup and pauses the battle.
    void Offer(RewardedVideoType videoKind);
    bool IsUnanswered() const { return mUnanswered; }
    virtual void PayPlain() = 0;
    virtual void PayMultiplied() = 0;
    // Pays the amount as coins that start at `from`, and calls `paid` when the last has landed.
    void FlyGold(double amount, GameObject* from, std::function<void()> paid);
    void LandCoins();

private:
    RewardedVideoType mVideoKind = RewardedVideoType::None;
    bool mUnanswered = false;
};

}  // namespace VarnikTowerDefence
