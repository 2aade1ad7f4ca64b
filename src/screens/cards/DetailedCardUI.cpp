/*
 * Shows one card in a popup and, when it is opened as upgradable, sells the next level for copper.
 * Open() stores the card and fills the popup, and UpdateBuyButton() works out the price, the
 * maximum level and whether the upgrade can be had now. A tap then goes either to UpgradeCard() or
 * to the refusal button, which names what is missing and may offer copper for gems. After the
 * upgrade screen has finished, OnUpgradeFinished() refreshes the popup from the same card.
 */
#include "screens/cards/DetailedCardUI.h"

#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "online/AnalyticsManager.h"
#include "progression/cards/CardManager.h"
#include "screens/cards/CardStatList.h"
#include "screens/cards/CardUI.h"
#include "screens/cards/CardUpgradeUI.h"
#include "screens/store/BuyPopupUI.h"
#include "towers/TowerUnit.h"

namespace VarnikTowerDefence {

void DetailedCardUI::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &DetailedCardUI::Close);
    OkButton->OnClick.Subscribe(this, &DetailedCardUI::Close);
    UpgradeButton->OnClick.Subscribe(this, &DetailedCardUI::UpgradeCard);
    NegativeFeedbackButton->OnClick.Subscribe(this, &DetailedCardUI::NegativeFeedbackButtonIsClicked);
}

// The order matters: CreateStats() reads the button state and the flag that CreateGeneral() sets,
// and CreateGeneral() may show the finger and hide the close button, so both are reset before it.
// The maximum level flag is cleared here because a popup without upgrade never reaches
// UpdateBuyButton().
void DetailedCardUI::Open(CardInfo* ci, bool isUpgradable) {
    CanvasParent->Show();
    mCardInfo = ci;
    mIsUpgradable = isUpgradable;
    mIsMaximumLevel = false;
    OkButtonParent->SetActive(!isUpgradable);
    SetUpgradeButtonActive(isUpgradable);
    FingerObject->Hide();
    CloseButton->Object().Show();
    CreateGeneral();
    CreateCard();
    CreateStats();
    AudioManager::Instance->PlayButtonClickSfx(1);
    AnalyticsManager::Current->onDetailedCardView(ci->BaseCard->Name);
}

void DetailedCardUI::Close() {
    CanvasParent->Hide();
    AudioManager::Instance->PlayButtonClickSfx(1);
}

void DetailedCardUI::SetUpgradeButtonActive(bool active) {
    UpgradeButtonParent->SetActive(active);
    NegativeFeedbackButton->Object().SetActive(active);
}

// The refusal button is there exactly while the upgrade button can't be pressed, so that a tap
// still gets an answer.
void DetailedCardUI::SetUpgradeButtonInteractable(bool interactable) {
    UpgradeButton->SetInteractable(interactable);
    NegativeFeedbackButton->Object().SetActive(!interactable);
}

void DetailedCardUI::CreateGeneral() {
    const Card& card = *mCardInfo->BaseCard;
    LabelText->SetText(card.Name);
    DetailedText->SetText(card.DetailedInfo);
    RarityText->SetText(NameOf(card.Rarity));
    RarityText->Style.Fill = CardManager::Instance->GetRarityColor(card.Rarity);
    // Only towers have a class type. The parent is the whole row, so the word beside the value
    // goes too.
    TypeText->Object().Parent()->SetActive(card.AsTower() != nullptr);
    if (const TowerCard* tower = card.AsTower()) TypeText->SetText(NameOf(tower->ClassType));
    if (mIsUpgradable) return UpdateBuyButton();
    SetUpgradeButtonInteractable(true);
    mShowUpgradeStats = false;
}

void DetailedCardUI::CreateCard() {
    CardParent->DestroyChildren();
    CardPrefab.Instantiate(CardParent)->Get<CardUI>()->Init(mCardInfo, false, false);
}

void DetailedCardUI::CreateStats() {
    // A dragon goes by the button, the others by the flag. The two agree after UpdateBuyButton()
    // but not in a popup without upgrade, where the button is set interactable and the flag is
    // false.
    const bool showIncrease = mCardInfo->BaseCard->AsDragon() ? UpgradeButton->IsInteractable() : mShowUpgradeStats;
    CardStatParent->Fill(*mCardInfo, showIncrease,
                         [](TowerType type, int cardLevel) { return TowerUnit::GetTowerDamage(type, 1, cardLevel); });
}

int DetailedCardUI::NextLevel() const {
    return SaturatingAdd(mCardInfo->Level, 1);
}

// Zero or less means there are enough: a cost of 20 with 14 copies gives 6, with 25 copies it
// gives -5. Callers therefore compare with 0.
int DetailedCardUI::MissingCopies() const {
    return SaturatingSubtract(metaManager::current->getCardUpgradeCost(NextLevel(), mCardInfo), mCardInfo->Amount);
}

void DetailedCardUI::UpdateBuyButton() {
    const metaManager& meta = *metaManager::current;
    mUpgradeCost = meta.getCardUpgradeCopperCost(NextLevel(), mCardInfo->BaseCard->Rarity);
    mIsMaximumLevel = mCardInfo->Level >= meta.getIntMeta("cardMeta:MaxCardLevel");
    UpgradeCostText->SetText(mIsMaximumLevel ? "--" : Extensions::ToStringNotation(mUpgradeCost));
    // All three must hold: a level left to reach, enough copies and enough copper.
    mShowUpgradeStats =
        !mIsMaximumLevel && MissingCopies() <= 0 && CurrencyManager::Instance->CanSpendCopper(mUpgradeCost);
    SetUpgradeButtonInteractable(mShowUpgradeStats);
    if (!mShowUpgradeStats || SaveLoadManager::Instance->SaveData()->TutData.CardUpgrade) return;
    // The first upgrade that can be afforded is a lesson, with no way round it.
    FingerObject->Show();
    // The OK button is hidden as well in an upgradable popup, so the close button comes back only
    // through UpgradeCard() or the next Open().
    CloseButton->Object().Hide();
    SaveLoadManager::Instance->SetCardUpgrade();
}

void DetailedCardUI::OpenUpgradeScreen() {
    CardUpgradeUI::Instance->Open(mCardInfo, [this] { OnUpgradeFinished(); });
}

// Being open already, the upgrade screen turns a second tap away before anything is paid again.
// The cost is the one last stored, and the button's state stands for the player being able to pay
// it.
void DetailedCardUI::UpgradeCard() {
    CloseButton->Object().Show();
    if (!mIsUpgradable || CardUpgradeUI::Instance->IsOpen()) return;
    OpenUpgradeScreen();
    CurrencyManager::Instance->DecreaseCopper(mUpgradeCost);
    // NextLevel() counts from the card's present level, so it has to be read before the card
    // manager is told to upgrade.
    AnalyticsManager::Current->onCardUpgrade(mCardInfo->BaseCard->Name, NextLevel());
    CardManager::Instance->UpgradeCard(mCardInfo->BaseCard->ID);
    FingerObject->Hide();
}

void DetailedCardUI::UpgradeWithGem() {
    OpenUpgradeScreen();
    // With a cost of 500 and 320 copper in hand, gems cover 180 and the 320 go here, so the full
    // cost is never subtracted.
    if (CurrencyManager::Instance->Copper() > 0) CurrencyManager::Instance->SetZeroCopper();
    CardManager::Instance->UpgradeCard(mCardInfo->BaseCard->ID);
}

// Only the first obstacle is named, in the order maximum level, copies, copper. Copper is offered
// for sale only once the copies are complete, since copper alone wouldn't help before that.
void DetailedCardUI::NegativeFeedbackButtonIsClicked() {
    PrintScreenUI& toast = *PrintScreenUI::Instance;
    if (mIsMaximumLevel) return toast.Print("Well done! Your card is at maximum level!");
    if (MissingCopies() > 0) return toast.Print(fmt::format("You need {} cards to Upgrade!", MissingCopies()));

    const metaManager& meta = *metaManager::current;
    mUpgradeCost = meta.getCardUpgradeCopperCost(NextLevel(), mCardInfo->BaseCard->Rarity);
    const int missingCopper = SaturatingSubtract(mUpgradeCost, CurrencyManager::Instance->Copper());
    // The battle goes on behind the popup, so enough copper may have come in since the button was
    // last updated; then nothing is left to sell.
    if (missingCopper <= 0) return;
    toast.Print(fmt::format("You need {} Copper to Upgrade!", missingCopper));
    BuyPopupUI::Instance->OpenPopup(meta.getCopperPrice(missingCopper), missingCopper, CurrencyType::Copper,
                                    CurrencyType::Gem);
}

// The stats come last because they depend on what UpdateBuyButton() has just decided about a
// further level.
void DetailedCardUI::OnUpgradeFinished() {
    CreateCard();
    UpdateBuyButton();
    CreateStats();
}

}  // namespace VarnikTowerDefence
