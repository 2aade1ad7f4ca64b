#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Keeps one rewarded video loaded, and shows it.
class adController : public Component {
public:
    static inline Handle<adController> current;

    void Init();
    static bool IsRewardedVideoAvailable();
    // The callback gets true once the reward is earned, and is otherwise never called.
    static void ShowRewardedVideo(std::function<void(bool)> callback, RewardedVideoType rewardedVideoType);
    // From the show until the reward is earned or the video closes.
    static bool IsShowingRewardedVideo();
    // Keeps the button interactable exactly while a video is loaded, through a timed call of its owner: until one is,
    // or with `keepChecking` until StopChecking.
    static void CheckRewardedVideo(Component& owner, Button* button, bool keepChecking = false);
    static void StopChecking(Component& owner);

    void OnCreated() override { current = this; }
    void OnDestroyed() override;

    // The "adUnit" setting takes this one's place.
    std::vector<std::string> AdUnits = {"706c6f6d7769636b2d726577617264ad"};

private:
    static Routine VideoFetchRoutine();
};

}  // namespace VarnikTowerDefence
