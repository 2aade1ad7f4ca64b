/*
 * Keeps a card's tile in step with the card. Init and OnStarted may come in either order, since
 * UpdateCard does nothing until there is a card. Each redraw sets the shared parts by ownership,
 * then fills in the locked or unlocked details. Opening the details from a global upgrade tile
 * also clears the card's notification.
 */
#include "screens/cards/CardUI.h"

#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/InGameNotification.h"
#include "progression/cards/CardManager.h"
#include "screens/cards/DetailedCardUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void CardUI::OnStarted() {
    CardManager::Instance->OnCardStateChanged.Subscribe(this, &CardUI::OnCardStateChanged);
    UpdateCard();
}

void CardUI::Init(CardInfo* ci, bool hasDetailedCard, bool isGlobalUpgrade) {
    mCardInfo = ci;
    mHasDetailedCard = hasDetailedCard;
    mIsGlobalUpgrade = isGlobalUpgrade;
    if (hasDetailedCard) DetailedViewButton->Object().Name = ci->BaseCard->ID;
    UpdateCard();
}

void CardUI::OnCardStateChanged(CardEventType, CardInfo*) {
    // The arguments are ignored, so a change to one card redraws each subscribed tile.
    UpdateCard();
}

void CardUI::UpdateCard() {
    if (!mCardInfo) return;
    const bool owned = mCardInfo->Unlocked;
    ShowFace(*mCardInfo->BaseCard);
    RarityColor1->Tint = MainIcon->Tint = owned ? Palette::Plain : Palette::Dimmed;
    LockIcon->SetActive(!owned);
    LockMessageText->Object().SetActive(!owned);
    LevelText->Object().Parent()->SetActive(owned);
    LevelProgressBar->Object().Parent()->SetActive(owned);
    CardNameText->Object().SetActive(owned && mIsGlobalUpgrade);
    DetailedViewButton->SetInteractable(owned && mHasDetailedCard);
    owned ? UpdateUnlockedCard() : UpdateLockedCard();
}

void CardUI::UpdateUnlockedCard() {
    const metaManager& meta = *metaManager::current;
    const bool atMaximum = mCardInfo->Level >= meta.getIntMeta("cardMeta:MaxCardLevel");
    // This is the price of the next level. At level 4, if level 5 needs 20 copies and 25 are held,
    // the bar reads 25/20 and the arrow shows.
    const int needed = meta.getCardUpgradeCost(SaturatingAdd(mCardInfo->Level, 1), mCardInfo);
    CardNameText->SetText(mCardInfo->BaseCard->ShortName);
    LevelText->SetText(fmt::format("Level{}", mCardInfo->Level));
    if (atMaximum) {
        LevelProgressText->SetText("Max");
        LevelProgressBar->FillAmount = 1;
        SetTone(LevelProgressBar->Object(), Tone::Gold);
    } else {
        ShowCopies(*LevelProgressBar, *LevelProgressText, mCardInfo->Amount, needed);
    }
    UpgradeReadyIcon->SetActive(!atMaximum && mCardInfo->Amount >= needed);
    // The flag stays on the card until its details are opened, so later redraws show the badge
    // again.
    if (mIsGlobalUpgrade && mCardInfo->HasNotification) ShowNotif(mCardInfo->CanUpgradeNotif);
}

void CardUI::UpdateLockedCard() {
    LockMessageText->SetText("LOCKED");
    UpgradeReadyIcon->Hide();
}

void CardUI::ShowNotif(bool canUpgradeNotif) {
    CardNotif->SetNotifEnable(true);
    // The finger is a tutorial hint: it stays away once the card upgrade tutorial is done.
    if (!canUpgradeNotif || SaveLoadManager::Instance->SaveData()->TutData.CardUpgrade) return;
    const int cheapestUpgrade = metaManager::current->getCardUpgradeCopperCost(2, RarityType::Common);
    if (CurrencyManager::Instance->CanSpendCopper(cheapestUpgrade)) FingerObject->Show();
}

void CardUI::DetailedViewClicked() {
    // The first test also guards the second: mHasDetailedCard is false until Init has set a card.
    if (!mHasDetailedCard || !mCardInfo->Unlocked) return;
    DetailedCardUI::Instance->Open(mCardInfo, mIsGlobalUpgrade);
    FingerObject->Hide();
    if (!mIsGlobalUpgrade) return;
    CardNotif->SetNotifEnable(false);
    // Without this the next UpdateCard would bring the badge back.
    mCardInfo->HasNotification = false;
}

}  // namespace VarnikTowerDefence
