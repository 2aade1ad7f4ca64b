/*
 * Runs the choice of a dragon and a slasher before a run. Open() stops the game, lists the
 * unlocked cards and shows the screen; tapping a slot opens the popup, whose callback stores the
 * card, puts it into the slot and checks whether the choice is complete. Confirm() hides the
 * screen and runs the callback given to Open().
 */
#include "screens/cards/SlotScreenUI.h"

#include "battle/CoreGameController.h"
#include "engine/ui/Node.h"
#include "progression/cards/CardManager.h"
#include "screens/cards/SlotPopupUI.h"
#include "screens/cards/SlotScreenCard.h"

namespace VarnikTowerDefence {

void SlotScreenUI::OnCreated() {
    Instance = this;
    RegisterButtonEvents();
}

void SlotScreenUI::RegisterButtonEvents() {
    // The lists are read through this at the time of the tap, so the popup gets what
    // FillCardLists() last put there.
    SelectDragonButton->OnClick.Subscribe(
        this, [this] { SlotPopup->Open(mAvailableDragonCards, [this](CardInfo* card) { OnDragonSelected(card); }); });
    SelectSlasherButton->OnClick.Subscribe(
        this, [this] { SlotPopup->Open(mAvailableSlasherCards, [this](CardInfo* card) { OnSlasherSelected(card); }); });
    ConfirmButton->OnClick.Subscribe(this, &SlotScreenUI::Confirm);
    CloseButton->OnClick.Subscribe(this, &SlotScreenUI::Close);
}

void SlotScreenUI::Open(std::function<void()> onClosed) {
    CoreGameController::Instance->StopGame(false);
    FillCardLists();
    SlotScreen->Show();
    mOnClosed = std::move(onClosed);
}

void SlotScreenUI::FillCardLists() {
    mAvailableDragonCards = CardManager::Instance->GetUnlockedCards(CardType::Dragon);
    mAvailableSlasherCards = CardManager::Instance->GetUnlockedCards(CardType::Slasher);
    mSkipDragonCard = mAvailableDragonCards.empty();
    mSkipSlasherCard = mAvailableSlasherCards.empty();
    // The slot's parent also holds the title and the description, so the whole column disappears.
    SelectDragonButton->Object().Parent()->SetActive(!mSkipDragonCard);
    SelectSlasherButton->Object().Parent()->SetActive(!mSkipSlasherCard);
    UpdateConfirmButton();
}

void SlotScreenUI::UpdateConfirmButton() {
    // A kind without cards counts as settled: with no dragon unlocked, a chosen slasher alone is
    // enough.
    const bool complete = (mSelectedDragonCard || mSkipDragonCard) && (mSelectedSlasherCard || mSkipSlasherCard);
    ConfirmButton->SetInteractable(complete);
    if (!complete) return;
    std::vector<CardInfo*> chosen = {mSelectedDragonCard, mSelectedSlasherCard};
    // A skipped kind leaves a null pointer in the list, which must not reach the card manager.
    std::erase(chosen, nullptr);
    CardManager::Instance->SetSelectedCards(std::move(chosen));
}

void SlotScreenUI::OnDragonSelected(CardInfo* card) {
    mSelectedDragonCard = card;
    PutCardIntoSlot(SelectDragonButton->Object(), card);
    UpdateConfirmButton();
}

void SlotScreenUI::OnSlasherSelected(CardInfo* card) {
    mSelectedSlasherCard = card;
    PutCardIntoSlot(SelectSlasherButton->Object(), card);
    UpdateConfirmButton();
}

void SlotScreenUI::PutCardIntoSlot(GameObject& trans, CardInfo* cardInfo) {
    // This removes the plus sign the first time and the earlier choice after that.
    trans.DestroyChildren();
    CardPrefab.Instantiate(&trans)->Get<SlotScreenCard>()->Init(cardInfo, {}, true);
    SlotPopup->StartClosing();
}

void SlotScreenUI::Confirm() {
    Close();
    // Working on a copy keeps the function alive while it runs, even if it opens this screen again
    // and so replaces mOnClosed.
    if (const auto onClosed = mOnClosed) onClosed();
}

}  // namespace VarnikTowerDefence
