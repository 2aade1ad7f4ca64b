/*
 * Runs the loop that keeps a rewarded video loaded, and gives the rest of the game simple
 * questions and requests that go on to MopubAdapter. Init starts the loop only where a video
 * service is installed. Buttons that offer a video are refreshed by a named timed call on their
 * owner, not on this component.
 */
#include "online/ads/adController.h"

#include "engine/ui/Button.h"
#include "online/ads/MopubAdapter.h"
#include "platform/Device.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

namespace {

constexpr const char* CheckCall = "CheckRewardedVideo";
constexpr float CheckSeconds = 0.5f;
// Real seconds.
constexpr float FirstFetchDelay = 2, FetchGap = 15, IdleGap = 1;

}  // namespace

void adController::Init() {
    if (!Platform::Has<Platform::RewardedVideo>()) return;
    if (const std::string& unit = Platform::Get<Platform::Device>().UserSettings().AdUnit; !unit.empty())
        AdUnits = {unit};
    // The adapter's state is static and lasts beyond a scene, so a later Init finds it ready and
    // only restarts the loop.
    if (!MopubAdapter::IsInited()) MopubAdapter::Init(AdUnits);
    // Without this, a second Init would leave two loops requesting videos.
    StopAllRoutines();
    StartRoutine(VideoFetchRoutine());
}

// The callback belongs to this scene.
void adController::OnDestroyed() {
    MopubAdapter::DropPendingShow();
}

Routine adController::VideoFetchRoutine() {
    co_await RealSeconds(FirstFetchDelay);
    while (true) {
        // A request gets 15 seconds before the next one may follow; otherwise the state is looked
        // at each second, so a used video is soon replaced.
        const bool fetches = MopubAdapter::IsInited() && !MopubAdapter::IsRewardedVideoReady();
        if (fetches) MopubAdapter::FetchRewardedVideo();
        co_await RealSeconds(fetches ? FetchGap : IdleGap);
    }
}

bool adController::IsRewardedVideoAvailable() {
    return MopubAdapter::IsRewardedVideoReady();
}

void adController::ShowRewardedVideo(std::function<void(bool)> callback, RewardedVideoType rewardedVideoType) {
    // With no video loaded the callback is discarded uncalled, and the caller has to go on without
    // it.
    if (IsRewardedVideoAvailable()) MopubAdapter::ShowRewardedVideo(std::move(callback), rewardedVideoType);
}

bool adController::IsShowingRewardedVideo() {
    return MopubAdapter::IsShowing();
}

void adController::CheckRewardedVideo(Component& owner, Button* button, bool keepChecking) {
    // Holds the owner by reference and the button as a plain pointer, so both must live as long as
    // the timed call.
    const auto check = [&owner, button, keepChecking] {
        button->SetInteractable(IsRewardedVideoAvailable());
        if (button->IsInteractable() && !keepChecking) StopChecking(owner);
    };
    // Checking again for the same owner replaces the earlier check, even if that was for another
    // button.
    StopChecking(owner);
    owner.CallEvery(CheckCall, CheckSeconds, CheckSeconds, check);
    // Runs after CallEvery, so that a video already loaded cancels the call just made. The other
    // way round, the timer would be left running until its first check.
    check();
}

void adController::StopChecking(Component& owner) {
    owner.CancelCalls(CheckCall);
}

}  // namespace VarnikTowerDefence
