/*
 * Passes requests for rewarded videos to the platform's service and turns its events into sound
 * muting, reward callbacks and reports. A show stores its callback and kind in static members; the
 * reward event uses them up, while a close or a failure to play discards them. The stored callback
 * is also what IsShowing tests.
 */
#include "online/ads/MopubAdapter.h"

#include "data/AudioManager.h"
#include "online/AnalyticsManager.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

using Platform::RewardedVideo;

void MopubAdapter::Init(const std::vector<std::string>& adUnits) {
    // The list must not be empty, as only its first unit is used and front() needs one. The
    // service must be installed too; adController::Init checks that before calling.
    CurrentAdUnit = adUnits.front();
    Platform::Get<RewardedVideo>().Initialize(CurrentAdUnit, OnVideoEvent);
}

bool MopubAdapter::IsInited() {
    return Platform::Has<RewardedVideo>() && Platform::Get<RewardedVideo>().IsInitialized();
}

bool MopubAdapter::IsRewardedVideoReady() {
    return IsInited() && Platform::Get<RewardedVideo>().HasVideo();
}

void MopubAdapter::FetchRewardedVideo() {
    Platform::Get<RewardedVideo>().Request();
}

void MopubAdapter::ShowRewardedVideo(std::function<void(bool)> callback, RewardedVideoType rvt) {
    // Stored before Show, so that an event raised during that call already finds them. An empty
    // callback would make IsShowing false while the video plays.
    RewardedAdsFinished = std::move(callback);
    VideoType = rvt;
    Platform::Get<RewardedVideo>().Show();
}

void MopubAdapter::DropPendingShow() {
    RewardedAdsFinished = {};
    VideoType = RewardedVideoType::None;
}

void MopubAdapter::OnVideoEvent(const Platform::VideoEvent& event) {
    using enum Platform::VideoEvent::Type;
    const auto& [kind, unit, detail, amount] = event;
    switch (kind) {
        case SdkInitialized: return Log::Info("Mopub inited.");
        case Loaded: return Log::Info("OnRewardedVideoLoadedEvent:" + unit);
        case LoadFailed: return Log::Error("OnRewardedVideoFailed: " + unit + ": " + detail);
        case Expired: return Log::Info("OnRewardedVideoExpiredEvent:" + unit);
        case LeavingApplication: return Log::Info("OnRewardedVideoLeavingApplicationEvent:" + unit);
        case Clicked: return Log::Info("OnRewardedVideoClickedEvent:" + unit);
        case Shown: Log::Info("OnRewardedVideoShownEvent:" + unit); return AudioManager::Instance->SetMute(true);
        case FailedToPlay: Log::Error("OnRewardedVideoFailedToPlay: " + unit + ": " + detail); return DropPendingShow();
        case Rewarded:
            Log::Info(fmt::format("OnRewardedVideoReceivedRewardEvent:{}: {}: {}", unit, detail, amount));
            return OnRewardedVideoReceivedRewardEvent();
        // After a reward the callback has already been taken, so the drop changes nothing; without
        // one it discards the callback uncalled.
        case Closed:
            Log::Info("OnRewardedVideClosed: " + unit);
            AudioManager::Instance->SetMute(false);
            return DropPendingShow();
    }
}

void MopubAdapter::OnRewardedVideoReceivedRewardEvent() {
    // The sound returns before the callback runs, without waiting for the close event.
    AudioManager::Instance->SetMute(false);
    // The member is emptied before the call, so a repeated reward event can't pay twice, and
    // IsShowing is already false inside the callback.
    if (const auto callback = std::exchange(RewardedAdsFinished, {})) callback(true);
    const RewardedVideoType kind = std::exchange(VideoType, RewardedVideoType::None);
    // None means that no show was pending, as after a second reward event, so nothing is reported.
    if (kind == RewardedVideoType::None) return;
    PlayfabManager::Instance->SendRewardedVideoEvent(kind);
    AnalyticsManager::Current->onRewaredVideo(kind);
}

}  // namespace VarnikTowerDefence
