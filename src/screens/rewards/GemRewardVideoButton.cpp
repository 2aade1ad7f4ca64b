/*
 * Puts the free gem offer on a side button that is locked until Unlock. A press opens a popup with
 * the gem amount instead of starting a video, and does nothing while locked. The base class writes
 * the remaining time into TimerText, so ShowWait has only to put the plain label back when the
 * wait is over.
 */
#include "screens/rewards/GemRewardVideoButton.h"

#include "battle/GamePhaseManager.h"
#include "hud/SideButton.h"
#include "screens/rewards/GemRewardVideoPopup.h"
#include "screens/rewards/RewardParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void GemRewardVideoButton::Build() {
    Add(Stack(SideButton("icons/gem", TimerText, LockButton, OpensAt, false).Bind(PlayVideoButton), RefusalCover()));
    LockButton->SetParent(NegativeFeedbackButton->Object().Parent());
    // Blocks input so that presses stop at the lock and don't pass to what lies beneath it.
    LockButton->AsWidget()->BlocksInput = true;
    PlayVideoButton->OnClick.Subscribe(this, &GemRewardVideoButton::OnButtonClick);
    InGameRewardedGemPopup = AddScreen<GemRewardVideoPopup>("FreeGemsPopup", DrawOrder::Popups);
}

void GemRewardVideoButton::Init() {
    OpensAt->SetText(fmt::format("Stage {}", GamePhaseManager::Instance->StoreStage()));
    Object().Show();
    FreeGemOffer::Init();
}

void GemRewardVideoButton::Unlock() {
    LockButton->Hide();
    unlocked = true;
}

void GemRewardVideoButton::OnButtonClick() {
    if (unlocked) InGameRewardedGemPopup->Open(std::to_string(CurrentGemAmount()));
}

void GemRewardVideoButton::ShowWait(bool waiting) {
    if (!waiting) TimerText->SetText("GEM");
}

void GemRewardVideoButton::GiveReward(int reward) {
    RewardParts::GiveWithShow(CurrencyType::Gem, reward, &Object());
}

}  // namespace VarnikTowerDefence
