#include "screens/rewards/VideoOfferPopup.h"

#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "engine/ui/Button.h"
#include "hud/flights/FlyingCoinManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "online/ads/adController.h"

namespace VarnikTowerDefence {

namespace {
constexpr int MostCoins = 10;
}

void VideoOfferPopup::OnCreated() {
    Object().Add<FlyingCoinManager>();
    Object().Hide();
    TakeButton->OnClick.Subscribe(this, &VideoOfferPopup::OnTakeClicked);
    WatchButton->OnClick.Subscribe(this, &VideoOfferPopup::OnWatchClicked);
}

// The offer stands from here, so that it is paid also when the game is closed while it waits for a lesson.
void VideoOfferPopup::Offer(RewardedVideoType videoKind) {
    mVideoKind = videoKind;
    mUnanswered = true;
    TutorialManager::OpenWhenNoLessonWaits(*this, [this] {
        CancelCalls();
        TakeButton->SetInteractable(true);
        adController::CheckRewardedVideo(*this, WatchButton);
        Object().Show();
        CoreGameController::Instance->StopGame(false);
    });
}

void VideoOfferPopup::OnTakeClicked() {
    if (!std::exchange(mUnanswered, false)) return;
    adController::StopChecking(*this);
    TakeButton->SetInteractable(false);
    WatchButton->SetInteractable(false);
    PayPlain();
}

void VideoOfferPopup::OnWatchClicked() {
    adController::ShowRewardedVideo([this](bool success) { AdFinishedCallback(success); }, mVideoKind);
    WatchButton->SetInteractable(false);
}

void VideoOfferPopup::AdFinishedCallback(bool success) {
    if (!std::exchange(mUnanswered, false)) return;
    Close();
    if (success) PayMultiplied();
}

void VideoOfferPopup::Close() {
    adController::StopChecking(*this);
    Object().Hide();
    CoreGameController::Instance->ContinueGame();
}

void VideoOfferPopup::OnQuitting() {
    OnTakeClicked();
    LandCoins();
}

void VideoOfferPopup::FlyGold(double amount, GameObject* from, std::function<void()> paid) {
    auto* coins = Object().Get<FlyingCoinManager>();
    coins->StartTrans = from;
    coins->StartCoinFly(
        CurrencyType::Gold, amount, MostCoins, [](double share) { CurrencyManager::Instance->IncreaseGold(share); },
        std::move(paid));
}

void VideoOfferPopup::LandCoins() {
    Object().Get<FlyingCoinManager>()->LandAll();
}

}  // namespace VarnikTowerDefence
