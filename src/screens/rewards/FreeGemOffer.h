#pragma once

#include <optional>

#include "data/Game.h"

namespace VarnikTowerDefence {

// Gems for a video, at one of two places that share one allowance in the save. Starting its last video begins a wait.
class FreeGemOffer : public Component {
public:
    virtual void Init();
    // Refuses, and counts nothing, while there is no video or a wait runs. A video that has started counts, once it
    // has ended, from its start; one that the game's end cuts short doesn't.
    void OnPlayVideoClicked();
    void AdFinishedCallback(bool success);
    static void NegativeFeedback();
    void CheckRewardedVideo();

    void OnDisabled() override { CancelCalls(); }

    Handle<Button> PlayVideoButton;
    // Lies over the button while it can't be used.
    Handle<Button> NegativeFeedbackButton;
    Handle<Label> TimerText;

protected:
    explicit FreeGemOffer(RewardedVideoType videoKind) : mVideoKind(videoKind) {}
    Node RefusalCover();
    virtual void ShowWait(bool waiting) = 0;
    virtual void GiveReward(int reward) = 0;
    static int CurrentGemAmount();

private:
    static int CalculateSecondsLeft();
    static void TryResetWatchCount();
    Routine ClockRoutine();
    bool CanWatchVideo() const;
    void CountVideoUnderWay();

    RewardedVideoType mVideoKind;
    // Of the video under way: the epoch time at which its allowance refills.
    std::optional<int> mRefillOfVideoUnderWay;
};

}  // namespace VarnikTowerDefence
