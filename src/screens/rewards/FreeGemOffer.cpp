/*
 * Runs the rules of a video offer and leaves paying the reward and showing the wait to subclasses.
 * Init starts a clock for the wait and a check each half second, which enables either the play
 * button or its refusal cover. A press keeps the refill time in memory; the video is counted in
 * the save when its result arrives or when a check finds it no longer showing. Using up the
 * allowance starts the clock again.
 */
#include "screens/rewards/FreeGemOffer.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "online/ads/adController.h"

namespace VarnikTowerDefence {

namespace {

constexpr float CheckSeconds = 0.5f;

const RewardedGemVideoData& Allowance() {
    return SaveLoadManager::Instance->SaveData()->RewardedGemVideo;
}
bool IsUsedUp() {
    return Allowance().WatchCount >= metaManager::current->getEarnGemWatchLimitCount();
}

}  // namespace

Node FreeGemOffer::RefusalCover() {
    const Node cover = Tappable().Float(Align::Fill, Align::Fill).Bind(NegativeFeedbackButton);
    NegativeFeedbackButton->OnClick.Subscribe(this, NegativeFeedback);
    return cover;
}

void FreeGemOffer::Init() {
    TryResetWatchCount();
    StopAllRoutines();
    StartRoutine(ClockRoutine());
    CancelCalls();
    CallEvery("CheckRewardedVideo", CheckSeconds, CheckSeconds, [this] { CheckRewardedVideo(); });
    CheckRewardedVideo();
}

int FreeGemOffer::CurrentGemAmount() {
    return metaManager::current->getRewardedVideoGemAmount();
}

int FreeGemOffer::CalculateSecondsLeft() {
    return TimeManager::CalculateRemainingSeconds(Allowance().WatchVideoEpochTime);
}

void FreeGemOffer::TryResetWatchCount() {
    // LastOpenEpochTime holds the refill time of the latest counted video, so it can lie ahead.
    // Once it has passed, even a partly used allowance starts from 0 again.
    if (TimeManager::CalculateRemainingSeconds(Allowance().LastOpenEpochTime) < 0)
        SaveLoadManager::Instance->SetRewardedGemVideoWatchCount(0);
}

// It reads the saved end each second, and so stays right across an absence.
Routine FreeGemOffer::ClockRoutine() {
    while (CalculateSecondsLeft() >= 0) {
        ShowWait(true);
        TimerText->SetText(TimedJob::ClockText(CalculateSecondsLeft()));
        co_await RealSeconds(1);
    }
    if (IsUsedUp()) {
        SaveLoadManager::Instance->SetRewardedGemVideoWatchCount(0);
        if (mVideoKind == RewardedVideoType::RewardedGemInGame) SaveLoadManager::Instance->SetWatchVideoEpochTime(0);
    }
    ShowWait(false);
}

bool FreeGemOffer::CanWatchVideo() const {
    return adController::IsRewardedVideoAvailable() && CalculateSecondsLeft() < 0;
}

void FreeGemOffer::CheckRewardedVideo() {
    // A video that closed without its reward.
    if (mRefillOfVideoUnderWay && !adController::IsShowingRewardedVideo()) CountVideoUnderWay();
    PlayVideoButton->SetInteractable(CanWatchVideo());
    NegativeFeedbackButton->Object().SetActive(!PlayVideoButton->IsInteractable());
}

void FreeGemOffer::NegativeFeedback() {
    PrintScreenUI::Instance->Print("You need to wait timer!");
}

void FreeGemOffer::OnPlayVideoClicked() {
    if (!CanWatchVideo()) return NegativeFeedback();
    // Fixed at the press, so that the wait doesn't grow by the length of the video. A reset of 30
    // minutes gives 30 * 60 = 1800 seconds, and a huge setting saturates instead of overflowing.
    mRefillOfVideoUnderWay = TimeManager::CalculateFutureEpochTime(
        SaturatingMultiply(metaManager::current->getEarnGemWatchResetMinutes(), 60));
    adController::ShowRewardedVideo([this](bool success) { AdFinishedCallback(success); }, mVideoKind);
    CheckRewardedVideo();
}

// Only now does the save learn of the video, so that neither a quit nor a crash while it plays uses it up.
void FreeGemOffer::CountVideoUnderWay() {
    // The exchange empties the optional, so that the callback and the repeated check can't both
    // count one video. It must hold a value here.
    const int refill = *std::exchange(mRefillOfVideoUnderWay, std::nullopt);
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    saves.SetRewardedGemVideoWatchCount(SaturatingAdd(Allowance().WatchCount, 1));
    saves.SetLastOpenEpochTime(refill);
    // With a limit of 3, the first two videos stop here, and the third raises the count to 3 and
    // begins the wait.
    if (!IsUsedUp()) return;
    saves.SetWatchVideoEpochTime(refill);
    StopAllRoutines();
    StartRoutine(ClockRoutine());
}

void FreeGemOffer::AdFinishedCallback(bool success) {
    if (mRefillOfVideoUnderWay) CountVideoUnderWay();
    if (success) GiveReward(CurrentGemAmount());
}

}  // namespace VarnikTowerDefence
