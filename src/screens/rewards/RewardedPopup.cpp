/*
 * Offers a boost in exchange for a video and raises OnConfirmedEvent only if the video succeeds.
 * Open pauses the battle and starts checking for a video, and Close undoes both, whether the
 * player cancels or the video ends.
 */
#include "screens/rewards/RewardedPopup.h"

#include "battle/CoreGameController.h"
#include "online/ads/adController.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void RewardedPopup::Build() {
    Add(Popup(Ribbon(mTitle),
              Column(OnRays(Icon(mIcon, 170), 320), PaperText("", 30).Bind(Duration),
                     VideoButton("Watch").Bind(ConfirmButton)),
              &CancelButton));
    Object().Hide();
}

void RewardedPopup::OnCreated() {
    ConfirmButton->OnClick.Subscribe(this, &RewardedPopup::OnConfirmClicked);
    CancelButton->OnClick.Subscribe(this, &RewardedPopup::Close);
}

void RewardedPopup::Open(bool useHours, int duration, RewardedVideoType rvt) {
    mRvt = rvt;
    // The unit of duration depends on useHours: 180 reads "3 hours" if it counts minutes, or "3
    // minutes" if it counts seconds. The integer division drops a remainder, so 90 shows as 1.
    Duration->SetText(fmt::format("Duration: {} {}", duration / 60, useHours ? "hours" : "minutes"));
    adController::CheckRewardedVideo(*this, ConfirmButton);
    Object().Show();
    CoreGameController::Instance->StopGame(false);
}

void RewardedPopup::OnConfirmClicked() {
    adController::ShowRewardedVideo([this](bool success) { AdFinishedCallback(success); }, mRvt);
    // Keeps a second click from asking for another video while the first is under way.
    ConfirmButton->SetInteractable(false);
}

void RewardedPopup::AdFinishedCallback(bool success) {
    if (success) OnConfirmedEvent.Raise();
    Close();
}

void RewardedPopup::Close() {
    adController::StopChecking(*this);
    Object().Hide();
    CoreGameController::Instance->ContinueGame();
}

}  // namespace VarnikTowerDefence
