/*
 * Takes one pack from opening over a paused battle, through its purchase, to closing. Open fills
 * the view, starts the countdown and stops the game; Close undoes the pause. After a successful
 * purchase the popup stays for a moment under a delayed call named "Close", and other handlers
 * look for that call to know that a purchase is being finished.
 */
#include "screens/store/PackOfferPopup.h"

#include "battle/CoreGameController.h"
#include "data/time/TimeManager.h"
#include "engine/ui/Node.h"
#include "hud/InGameUI.h"
#include "hud/flights/FlyingManager.h"
#include "online/purchases/PackOfferManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/MiniOfferUI.h"
#include "screens/store/StoreParts.h"

namespace VarnikTowerDefence {

namespace {
// Time for the contents to fly off.
constexpr float CloseDelay = 2;
}  // namespace

void PackOfferPopup::OnCreated() {
    Instance = this;
    BuyButton->OnClick.Subscribe(this, &PackOfferPopup::OnBuyClicked);
    CloseButton->OnClick.Subscribe(this, &PackOfferPopup::OnCloseClicked);
    Purchaser::OnOutcomesChanged.Subscribe(this, &PackOfferPopup::OnOutcomesChanged);
}

void PackOfferPopup::Open(const ConsumableItem* packItem) {
    if (!packItem->IsFilled()) return;
    if (PackOfferManager::StateOf(packItem->PackT) == PackState::Bought)
        return MiniOfferUI::Instance->UpdatePurchased(packItem->PackT);
    InitTimedJob();
    // Checked before anything is shown. OnTimerCompleted then removes the small button, and its
    // Close resumes a battle only if this popup had paused one.
    if (mTimedJob->IsCompleted()) return OnTimerCompleted();
    // A delayed close left from an earlier purchase would otherwise shut the pack opened now.
    CancelCalls("Close");
    mStoreId = packItem->StoreId;
    mProduct = packItem;
    ShowPack(*packItem);
    CanvasParent->Show();
    // Needs the canvas to be shown already, or the text would wait for the next tick.
    OnClockTick(mTimedJob->GetRemainingSeconds());
    // Read before StopGame. The |= keeps an earlier pause: if Open runs again over the stopped
    // battle, plain assignment would forget that Close has to resume it.
    mHasPausedBattle |= CoreGameController::Instance->IsGamePlaying();
    CoreGameController::Instance->StopGame(false);
}

void PackOfferPopup::Close() {
    // Waves won while the player was away bring an offer, and then the popup with their gold.
    const bool resumes = mHasPausedBattle && !InGameUI::Instance->IsOfflinePopupOpen();
    // Clears mHasPausedBattle, which is why the choice to resume is made above.
    Hide();
    if (resumes) CoreGameController::Instance->ContinueGame();
}

void PackOfferPopup::Hide() {
    CancelCalls("Close");
    mHasPausedBattle = false;
    CanvasParent->Hide();
}

void PackOfferPopup::OnCloseClicked() {
    // A pack that has just been bought, or may still arrive, has no button to go to.
    if (!HasCall("Close") && PackOfferManager::StateOf(mProduct->PackT) == PackState::OnSale)
        FlyingManager::Instance->FlyCard(1, Cover->Picture, Cover->Object().Position(), MiniOfferUI::Instance->FlyPos(),
                                         [](FlyToType) { MiniOfferUI::Instance->BoggleAnim(); });
    // Comes last, because Hide cancels the very call that the condition above looks for.
    Close();
}

void PackOfferPopup::OnBuyClicked() {
    // Blocks a second click while the purchase runs. After a failure ShowState sets the button
    // again from the pack's state.
    BuyButton->SetInteractable(false);
    Purchaser::Instance->BuyConsumable(mStoreId, std::bind_front(&PackOfferPopup::BuyCallback, this));
}

void PackOfferPopup::BuyCallback(bool result, const ConsumableItem* item, const std::string& info) {
    if (result) return OnBuySuccess(*item);
    StoreParts::SayTransactionFailed(info);
    ShowState(*mProduct);
}

// A pack that arrives late while its offer is open is shown no longer.
void PackOfferPopup::OnOutcomesChanged() {
    // While the delayed close is pending, a change of outcomes must not cut the flight of the
    // contents short.
    if (!CanvasParent->IsShown() || HasCall("Close")) return;
    if (PackOfferManager::StateOf(mProduct->PackT) != PackState::Bought) return ShowState(*mProduct);
    MiniOfferUI::Instance->UpdatePurchased(mProduct->PackT);
    Close();
}

void PackOfferPopup::OnBuySuccess(const ConsumableItem& item) {
    if (item.StoreId != mStoreId)
        Log::Error("CRITIC ERROR, pack offer and call back id's not matching: " + mStoreId + " - " + item.StoreId);
    FlyContents();
    MiniOfferUI::Instance->SetVisible(nullptr, false);
    CallLater("Close", CloseDelay, [this] { Close(); });
}

void PackOfferPopup::InitTimedJob() {
    if (mTimedJob) return;
    mTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::PackOffer);
    mTimedJob->OnClockTick.Subscribe(this, [this](int left, const auto&) { OnClockTick(left); });
    mTimedJob->OnCompleted.Subscribe(this, &PackOfferPopup::OnTimerCompleted);
}

void PackOfferPopup::OnClockTick(int secondsLeft) {
    if (CanvasParent->IsShown())
        TimerText->SetText((secondsLeft > TimeManager::DayToSeconds ? "Ends in: " : "") + TimeLeft(secondsLeft));
}

void PackOfferPopup::OnTimerCompleted() {
    MiniOfferUI::Instance->SetVisible(nullptr, false);
    Close();
}

}  // namespace VarnikTowerDefence
