/*
 * Shows a gem amount over a paused battle and hands the player's consent on to the HUD's gem
 * button, which plays the video. Open stops the game and ClosePopup continues it, so both buttons
 * must end in ClosePopup. The popup credits nothing itself.
 */
#include "screens/rewards/GemRewardVideoPopup.h"

#include "battle/CoreGameController.h"
#include "hud/InGameUI.h"
#include "screens/rewards/GemRewardVideoButton.h"
#include "screens/rewards/RewardParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void GemRewardVideoPopup::Build() {
    Add(Popup(Ribbon("Free Gems"),
              Column(OnRays(Icon(RewardParts::HeapOf(CurrencyType::Gem), 210), 360),
                     RewardParts::Amount(CurrencyIcon, RewardAmount, CurrencyType::Gem),
                     VideoButton("Watch").Bind(WatchButton)),
              &CloseButton));
    Object().Hide();
}

void GemRewardVideoPopup::OnCreated() {
    WatchButton->OnClick.Subscribe(this, &GemRewardVideoPopup::WatchVideo);
    CloseButton->OnClick.Subscribe(this, &GemRewardVideoPopup::ClosePopup);
}

// The text comes ready formatted, since this popup knows no amount as a number.
void GemRewardVideoPopup::Open(const std::string& rewardAmountText) {
    RewardAmount->SetText(rewardAmountText);
    CoreGameController::Instance->StopGame(false);
    Object().Show();
}

void GemRewardVideoPopup::WatchVideo() {
    // The popup closes right after asking for the video, without waiting for its result.
    InGameUI::Instance->RewardedGemParent->OnPlayVideoClicked();
    ClosePopup();
}

void GemRewardVideoPopup::ClosePopup() {
    CoreGameController::Instance->ContinueGame();
    Object().Hide();
}

}  // namespace VarnikTowerDefence
