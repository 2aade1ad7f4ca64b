/*
 * Pays a reward when the player confirms it, and keeps the save's debt in step until then. Open
 * books the debt and pauses the battle, and OnConfirmClicked pays by one of two routes: coins that
 * each credit a share, or OnGiveReward in one go. Both routes finish in Close, which clears the
 * debt, continues the battle and runs the caller's callback. PayNow forces the same path without a
 * click.
 */
#include "screens/rewards/RewardConfirmationPopup.h"

#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "hud/flights/FlyingCoinManager.h"
#include "screens/rewards/RewardParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr int MostCoins = 20;
constexpr float CloseDelay = 1;
}  // namespace

void RewardConfirmationPopup::Build() {
    // Kept in a variable because its object is also where the coins start.
    const Node amount = RewardParts::Amount(mIcon, RewardAmountText);
    Add(Popup(Ribbon("Your Reward!", Tone::Gold),
              Column(OnRays(Icon({}, 230).Bind(mHeap), 380), amount, TextButton("Collect").Bind(ConfirmButton))));
    if (!UseSimpleRewarding) Object().Add<FlyingCoinManager>()->StartTrans = amount.Object();
    Object().Hide();
}

void RewardConfirmationPopup::OnCreated() {
    if (!UseSimpleRewarding) mFlyCoinManager = Object().Get<FlyingCoinManager>();
    ConfirmButton->OnClick.Subscribe(this, &RewardConfirmationPopup::OnConfirmClicked);
    if (CoreGameController::Instance)
        CoreGameController::Instance->OnCoreGameAfterLoadLateInit.Subscribe(this, &RewardConfirmationPopup::ShowOwed);
}

void RewardConfirmationPopup::ShowOwed() {
    const OwedRewardData* owed = SaveLoadManager::Instance->OwedReward(Object().Name);
    // A popup already on screen has booked its own debt in Open, so it is left alone. The callback
    // is empty, as a std::function from the last game cannot be restored from the save.
    if (owed && !Object().IsShown()) Open(owed->Currency, owed->Amount, {});
}

void RewardConfirmationPopup::Paid(double amount) {
    SaveLoadManager::Instance->PayOwedReward(Object().Name, amount);
}

void RewardConfirmationPopup::Open(CurrencyType currType, double rewardAmount, std::function<void()> onClose) {
    // A reward that is still waiting here must not be lost under the new one.
    PayNow();
    // Drops a LateClose still pending from the previous reward, which would close this one too
    // early.
    CancelCalls();
    mRewardAmount = rewardAmount;
    RewardAmountText->SetText(Extensions::ToStringNotation(rewardAmount));
    ConfirmButton->SetInteractable(true);
    mOnClose = std::move(onClose);
    pCurrType = currType;
    SaveLoadManager::Instance->SetOwedReward(Object().Name, currType, rewardAmount);
    if (mHeap) mHeap->Picture = RewardParts::HeapOf(currType);
    if (mIcon) mIcon->Picture = RewardParts::IconOf(currType);
    Object().Show();
    CoreGameController::Instance->StopGame(false);
}

void RewardConfirmationPopup::OnConfirmClicked() {
    // A disabled button means that this reward is already being paid. PayNow comes through here as
    // well, so without this check a quit during the coin flight would pay twice.
    if (!ConfirmButton->IsInteractable()) return;
    ConfirmButton->SetInteractable(false);
    if (UseSimpleRewarding) return OnGiveReward();
    mFlyCoinManager->StartCoinFly(
        pCurrType, mRewardAmount, MostCoins, [this](double share) { OnCoinCollected(share); },
        [this] { OnFlyCoinsCompleted(); });
}

void RewardConfirmationPopup::PayNow() {
    // A hidden popup has nothing left to pay. With simple rewarding there is no coin manager, and
    // the confirmation alone pays.
    if (!Object().IsShown()) return;
    OnConfirmClicked();
    if (mFlyCoinManager) mFlyCoinManager->LandAll();
}

// Paid by now, but for a crumb that the coins' shares may leave.
void RewardConfirmationPopup::Close() {
    SaveLoadManager::Instance->ClearOwedReward(Object().Name);
    Object().Hide();
    CoreGameController::Instance->ContinueGame();
    // The member is emptied before the callback runs, so a callback that opens this popup again
    // keeps its new one.
    if (const auto onClose = std::exchange(mOnClose, {})) onClose();
}

void GoldRewardConfirmationPopup::OnCoinCollected(double amount) {
    CurrencyManager::Instance->IncreaseGold(amount);
    // Each share leaves the debt as it enters the wallet, so an interrupted flight still owes only
    // the rest.
    Paid(amount);
}

void GemCopperRewardConfirmationPopup::OnGiveReward() {
    // The amount is held as a double but credited as an int, so a value beyond the int range is
    // capped instead of overflowing.
    GiveReward(SaturatingInt(mRewardAmount));
    Paid(mRewardAmount);
    // The payment is complete by now; the delay only keeps the popup in view for a moment.
    CallLater("LateClose", CloseDelay, [this] { LateClose(); });
}

void GemCopperRewardConfirmationPopup::GiveReward(int amount) {
    // Needs a bound mIcon, since the show starts from its object.
    RewardParts::GiveWithShow(pCurrType, amount, &mIcon->Object());
}

}  // namespace VarnikTowerDefence
