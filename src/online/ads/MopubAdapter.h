#pragma once

#include "data/Game.h"
#include "platform/RewardedVideo.h"

namespace VarnikTowerDefence {

// Drives the video service for the whole run, and answers its events.
class MopubAdapter {
public:
    static void Init(const std::vector<std::string>& adUnits);
    static bool IsInited();
    static bool IsRewardedVideoReady();
    static bool IsShowing() { return static_cast<bool>(RewardedAdsFinished); }
    static void FetchRewardedVideo();
    static void ShowRewardedVideo(std::function<void(bool)> callback, RewardedVideoType rvt);
    // A video that ends without its reward never calls back: with false, its caller would forfeit the plain reward.
    static void DropPendingShow();
    static void OnVideoEvent(const Platform::VideoEvent& event);

private:
    static void OnRewardedVideoReceivedRewardEvent();

    static inline std::string CurrentAdUnit;
    static inline std::function<void(bool)> RewardedAdsFinished;
    static inline RewardedVideoType VideoType = RewardedVideoType::None;
};

}  // namespace VarnikTowerDefence
