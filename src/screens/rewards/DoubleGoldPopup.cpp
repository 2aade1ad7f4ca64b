/*
 * Offers a gold boost for watching videos and shows how much of it is stacked. Open begins the
 * checks for a video, fills the bar and stops the game; Close ends the checks and lets the game go
 * on. A press starts a video, whose result comes back to AdFinishedCallback, and a success raises
 * OnConfirmedEvent. The subscriber has to add the boost time, as nothing here does.
 */
#include "screens/rewards/DoubleGoldPopup.h"

#include "battle/CoreGameController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "online/ads/adController.h"
#include "theme/Theme.h"
#include "towers/field/DoubleBoost.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr float BarSeconds = 2;
}

void DoubleGoldPopup::Build() {
    Add(Popup(
        Ribbon("Gold Boost", Tone::Gold),
        Column(OnRays(Icon("store/gold_pile", 210).Add(Burst("x4").Float(Align::End, Align::Start).Shift(40, 0)), 360),
               Paragraph().Bind(mOfferText),
               Row(Icon("icons/clock", 52), ProgressBar(BarImage, Tone::Gold, 46).Grow().Add(Caption().Bind(Duration)))
                   .Gap(10)
                   .FillX(),
               VideoButton("Watch").Bind(ConfirmButton)),
        &CancelButton));
    BarImage->FillAmount = 0;
    Object().Hide();
}

void DoubleGoldPopup::OnCreated() {
    ConfirmButton->OnClick.Subscribe(this, &DoubleGoldPopup::OnConfirmClicked);
    CancelButton->OnClick.Subscribe(this, &DoubleGoldPopup::Close);
}

void DoubleGoldPopup::Open() {
    mOfferText->SetText(
        fmt::format("Earn four times the gold, even while you are away. Each video adds {} minutes, up to a day.",
                    metaManager::current->getDoubleGoldMinutes()));
    adController::CheckRewardedVideo(*this, ConfirmButton, true);
    UpdateBar();
    Object().Show();
    CoreGameController::Instance->StopGame(false);
}

void DoubleGoldPopup::UpdateRemainingTime(const std::string& timeStr) {
    // Skips the text while the popup is hidden. InitRemainingTime sets it regardless, so the text
    // can be put right before the popup opens.
    if (Object().IsShown()) InitRemainingTime(timeStr);
}

void DoubleGoldPopup::InitRemainingTime(const std::string& timeStr) {
    Duration->SetText(timeStr);
}

void DoubleGoldPopup::UpdateBar() {
    // The cast makes this a fractional division whatever the types: half of MaxStackSeconds gives
    // 0.5, where whole numbers would give 0.
    const float share = static_cast<float>(SaveLoadManager::Instance->SaveData()->BoostDat.DoubleGoldTime) /
                        DoubleBoost::MaxStackSeconds;
    Tween("DoubleGoldTimeBar", BarImage->FillAmount, share, BarSeconds, Ease::OutCubic,
          [this](float fill) { BarImage->FillAmount = fill; });
}

void DoubleGoldPopup::OnConfirmClicked() {
    adController::ShowRewardedVideo([this](bool success) { AdFinishedCallback(success); },
                                    RewardedVideoType::GoldBoost);
    ConfirmButton->SetInteractable(false);
}

void DoubleGoldPopup::AdFinishedCallback(bool success) {
    if (!success || !OnConfirmedEvent.HasSubscribers()) return;
    OnConfirmedEvent.Raise();
    // Follows the event, so that the bar takes in the time that a subscriber has just added to the
    // save.
    UpdateBar();
}

void DoubleGoldPopup::Close() {
    adController::StopChecking(*this);
    Object().Hide();
    CoreGameController::Instance->ContinueGame();
}

}  // namespace VarnikTowerDefence
