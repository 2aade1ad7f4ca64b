/*
 * Fills one entry of a popup from a WorldSpacePopUpInfo and answers its taps. SetPopUp keeps the
 * info, and OnButtonClick later judges the tap by it. An accepted click goes to the controller
 * with the entry's Id, while a refused one may print the reason. Holding the button runs a routine
 * that repeats the click.
 */
#include "towers/popups/WorldSpacePopUp.h"
#include "data/AudioManager.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "progression/cards/CardManager.h"
#include "progression/quests/QuestManager.h"
#include "theme/Theme.h"
#include "towers/popups/WorldSpacePopUpController.h"

namespace VarnikTowerDefence {

void WorldSpacePopUp::Init(int id, WorldSpacePopUpController* controller) {
    Id = id;
    Controller = controller;
}

void WorldSpacePopUp::OnCreated() {
    TapArea->OnClick.Subscribe(this, &WorldSpacePopUp::OnButtonClick);
    TapArea->OnPress.Subscribe(this, &WorldSpacePopUp::OnButtonPressed);
    TapArea->OnRelease.Subscribe(this, &WorldSpacePopUp::OnButtonUp);
    // OnButtonClick plays the sound itself, so the button must not add its own.
    TapArea->IsSilent = true;
    // Lets taps through to TapArea, which has to get them even when the visible button is
    // disabled.
    VisualButton->BlocksInput = false;
}

void WorldSpacePopUp::SetPopUp(const WorldSpacePopUpInfo& info) {
    mInfo = info;
    PriceText->SetText(info.Price);
    PriceText->Style.Fill = info.CanAfford ? Theme::Palette::Plain : Theme::Palette::Bad;
    VisualButton->SetInteractable(info.CanAfford);
    if (NotifObject) NotifObject->SetActive(info.CanUpgradeCard);
    // A change of gold refreshes only the price, the button and the notification; the picture and
    // texts stay as they are.
    if (info.GoldChangeUpdate) return;

    // An entry without card info counts as unlocked.
    const bool locked = info.CInfo && !info.CInfo->Unlocked;
    if (LockObject) LockObject->SetActive(locked);
    if (UsedObject) UsedObject->SetActive(info.IsUsed);
    // Has to follow the affordability check above, which would otherwise enable a locked or used
    // entry.
    if (locked || info.IsUsed) VisualButton->SetInteractable(false);
    if (PopUpImage) {
        PopUpImage->Picture = info.PopUpSprite;
        PopUpImage->Tint = locked || info.IsUsed ? Theme::Palette::Dimmed : Theme::Palette::Plain;
    }
    if (DescriptionText) DescriptionText->SetText(info.Description);
    if (DescriptionText2) DescriptionText2->SetText(info.Description2);
    if (InfoNameText) InfoNameText->SetText(info.InfoName);
    if (info.HasSupportExtraValue) ApplyExtraValues(info);
}

void WorldSpacePopUp::OnButtonClick() {
    AudioManager::Instance->PlayButtonClickSfx(1);
    // The order sets which answer wins: a used entry gives none, a locked one names its lock, and
    // only then does gold matter.
    if (mInfo.IsUsed) return;
    if (LockObject && LockObject->IsShown()) {
        // A stage below 1 can't be shown to the player, so the text falls back to a plain one.
        const int stage = QuestManager::Instance->GetCardUnlcokStage(mInfo.CInfo);
        PrintScreenUI::Instance->Print(stage >= 1 ? fmt::format("Unlocks at stage {}", stage) : "Card is locked");
    } else if (mInfo.CanAfford) {
        Controller->PopUpClicked(Id);
    } else {
        PrintScreenUI::Instance->Print("Not enough Gold!");
    }
}

void WorldSpacePopUp::OnButtonPressed() {
    mHold.Stop();
    if (SupportContinousUpgrade) mHold = StartRoutine(HoldRoutine());
}

void WorldSpacePopUp::OnButtonUp() {
    mHold.Stop();
}

// With the default delays, a hold of one game second clicks at 0.4 and then every 0.1 seconds. The
// loop has no end of its own: release stops it through mHold, and so does a new press.
Routine WorldSpacePopUp::HoldRoutine() {
    co_await GameSeconds(DelayForDown);
    while (true) {
        Controller->PopUpClicked(Id);
        co_await GameSeconds(UpgradeDelayForPressedState);
    }
}

void WorldSpacePopUp::OnExitButtonClick() {
    Controller->Hide();
}

}  // namespace VarnikTowerDefence
