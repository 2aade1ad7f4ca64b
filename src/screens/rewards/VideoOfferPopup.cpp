/*
 * Runs an offer from its booking in the save to a single answer, and leaves the payouts to the
 * derived class. Offer records the debt and shows the popup once no lesson waits. Taking, watching
 * or quitting then answers it, and mUnanswered lets only the first of these count. The debt goes
 * down as coins land, or is cleared when a multiplied reward takes its place.
 */
#include "screens/rewards/VideoOfferPopup.h"

#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "engine/ui/Button.h"
#include "hud/flights/FlyingCoinManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "online/ads/adController.h"

namespace VarnikTowerDefence {

namespace {
constexpr int MostCoins = 10;
}

void VideoOfferPopup::OnCreated() {
    // FlyGold and LandCoins fetch this component without a check, so it must be added before
    // either runs.
    Object().Add<FlyingCoinManager>();
    Object().Hide();
    TakeButton->OnClick.Subscribe(this, &VideoOfferPopup::OnTakeClicked);
    WatchButton->OnClick.Subscribe(this, &VideoOfferPopup::OnWatchClicked);
    if (CoreGameController::Instance)
        CoreGameController::Instance->OnCoreGameAfterLoadLateInit.Subscribe(this, &VideoOfferPopup::OfferOwed);
}

// After the start-up's own offers, which add what is owed to theirs.
void VideoOfferPopup::OfferOwed() {
    // Passes a copy, because OfferAgain leads to Offer, which rewrites the saved entry that the
    // pointer refers to.
    if (const OwedRewardData* owed = Owed(); owed && !mUnanswered) OfferAgain(OwedRewardData(*owed));
}

const OwedRewardData* VideoOfferPopup::Owed() const {
    return SaveLoadManager::Instance->OwedReward(Object().Name);
}

void VideoOfferPopup::Settle() {
    SaveLoadManager::Instance->ClearOwedReward(Object().Name);
}

// The offer stands from here, so that it is paid also when the game is closed while it waits for a lesson.
void VideoOfferPopup::Offer(RewardedVideoType videoKind, CurrencyType currency, double amount, int waves) {
    mVideoKind = videoKind;
    mUnanswered = true;
    SaveLoadManager::Instance->SetOwedReward(Object().Name, currency, amount, waves);
    TutorialManager::OpenWhenNoLessonWaits(*this, [this] {
        // Drops delayed calls left from an earlier offer, such as a follow-up that would open over
        // this one.
        CancelCalls();
        TakeButton->SetInteractable(true);
        adController::CheckRewardedVideo(*this, WatchButton);
        Object().Show();
        CoreGameController::Instance->StopGame(false);
    });
}

void VideoOfferPopup::OnTakeClicked() {
    // Reads and clears the flag in one step, so a second click, or a quit after the answer, does
    // not pay again.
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

// The multiplied reward is owed by the popup that pays it.
void VideoOfferPopup::AdFinishedCallback(bool success) {
    // A video can end after the offer was taken, for instance by quitting; its result is then
    // ignored.
    if (!std::exchange(mUnanswered, false)) return;
    Close();
    // A failed video closes the popup but leaves the debt in the save, so the amount is not lost:
    // the next start offers it again.
    if (!success) return;
    // The plain debt goes before the multiplied one is booked elsewhere. If both stood, the next
    // start would offer the plain amount on top.
    Settle();
    PayMultiplied();
}

void VideoOfferPopup::Close() {
    adController::StopChecking(*this);
    Object().Hide();
    CoreGameController::Instance->ContinueGame();
}

void VideoOfferPopup::OnQuitting() {
    // Quitting counts as taking the plain reward. This does nothing if the offer is already
    // answered, and the coins of either case are then landed at once.
    OnTakeClicked();
    LandCoins();
}

void VideoOfferPopup::FlyGold(double amount, GameObject* from, std::function<void()> paid) {
    auto* coins = Object().Get<FlyingCoinManager>();
    coins->StartTrans = from;
    // Wallet and debt move together with each share. If 100 gold flies as ten equal coins and four
    // have landed, the save still owes 60.
    coins->StartCoinFly(
        CurrencyType::Gold, amount, MostCoins,
        [payer = Object().Name](double share) {
            CurrencyManager::Instance->IncreaseGold(share);
            SaveLoadManager::Instance->PayOwedReward(payer, share);
        },
        [this, paid = std::move(paid)] {
            // Clears any fraction that the shares leave over, before the caller's follow-up can
            // book a new offer.
            Settle();
            paid();
        });
}

void VideoOfferPopup::LandCoins() {
    Object().Get<FlyingCoinManager>()->LandAll();
}

}  // namespace VarnikTowerDefence
