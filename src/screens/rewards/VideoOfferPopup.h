#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct OwedRewardData;

// A reward to take as it is, or multiplied after a video. Each offer is paid once, also if the game is closed on it.
// The save owes it under the object's name until it is paid or multiplied, and the next start offers it again.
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
    void Offer(RewardedVideoType videoKind, CurrencyType currency, double amount, int waves = 0);
    bool IsUnanswered() const { return mUnanswered; }
    // What the save still owes of an offer that the last game ended on.
    const OwedRewardData* Owed() const;
    virtual void OfferAgain(const OwedRewardData& owed) = 0;
    // The plain reward has been paid in full.
    void Settle();
    virtual void PayPlain() = 0;
    virtual void PayMultiplied() = 0;
    // Pays the amount as coins that start at `from`, and calls `paid` when the last has landed.
    void FlyGold(double amount, GameObject* from, std::function<void()> paid);
    void LandCoins();

private:
    void OfferOwed();

    RewardedVideoType mVideoKind = RewardedVideoType::None;
    bool mUnanswered = false;
};

}  // namespace VarnikTowerDefence
