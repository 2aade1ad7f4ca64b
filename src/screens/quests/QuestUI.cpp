/*
 * Turns quests into list models, drives the quest button and runs the claiming of a reward.
 * OnQuestComplete lights the button and shows the finger five seconds later, unless ResetQuestBar
 * comes first. A claim goes from ShowClaimDialog, which fills the popup and remembers the quest,
 * through ClaimReward, which starts the flight, to OnFlyCompleted, which hands the remembered
 * quest to QuestManager. InitQuestMenu must have supplied the models before a claim begins.
 */
#include "screens/quests/QuestUI.h"

#include "data/TowerVisualManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/flights/FlyingManager.h"
#include "progression/cards/CardInfo.h"
#include "progression/quests/QuestManager.h"
#include "screens/quests/QuestListController.h"
#include "screens/quests/QuestMenuController.h"

namespace VarnikTowerDefence {

namespace {

constexpr const char* FingerCall = "ShowFinger";
constexpr float FingerDelay = 5, FlightSeconds = 1.2f;

QuestItemModel ModelOf(const QuestItem& quest) {
    const TowerVisualManager& visuals = *TowerVisualManager::Instance;
    QuestItemModel model;
    model.IsClaimed = quest.claimed;
    model.QuestIndex = quest.QuestIndex;
    model.StageIndex = quest.QuestStage;
    model.RewardAmount = quest.RewardAmount;
    model.LockText = fmt::format("Reach Stage {}", quest.QuestStage);
    model.QItem = &quest;
    if (quest.CurrentCardInfo) {
        model.RewardText = quest.CurrentCardInfo->BaseCard->Name;
        model.RewardIcon = quest.CurrentCardInfo->BaseCard->Icon;
        model.QuestButtonIcon = visuals.GetQuestButtonCardIcon(quest.RewardCardType);
    }
    const CurrencyVisual* currency = visuals.GetCurrencyIcon(quest.RewardCurrencyType);
    // A currency quest overwrites any card text and icons set above; without a visual for its
    // currency, it keeps what is there. Prestige takes its amount from RewardAmountD and other
    // currencies from RewardAmount, so an amount written as 50 in a currency named Gems reads "50
    // Gems".
    if (quest.CurrentQuestType == QuestType::Currency && currency) {
        const bool orbs = quest.RewardCurrencyType == CurrencyType::Prestige;
        model.RewardText = (orbs ? Extensions::ToStringNotation(quest.RewardAmountD)
                                 : Extensions::ToStringNotation(quest.RewardAmount)) +
                           " " + currency->Name;
        model.RewardIcon = currency->CurrencyIcon;
        model.QuestButtonIcon = currency->QuestButtonIcon;
    }
    return model;
}

}  // namespace

// Copies the menu's list handle, which the menu's Build binds, so the menu has to be built before
// this object is constructed.
QuestUI::QuestUI(GameObject* hudSlot, QuestMenuController* menu)
    : QuestParent(hudSlot), QuestMenu(menu), CurrentQuestListController(menu->ListController) {}

void QuestUI::OnCreated() {
    Instance = this;
    QuestButton->OnClick.Subscribe(this, &QuestUI::ActivateQuestMenu);
    QuestMenu->ClaimButton->OnClick.Subscribe(this, &QuestUI::ClaimReward);
    QuestMenu->ClosePopUpButton->OnClick.Subscribe(this, &QuestUI::CloseQuestPopup);
    FlyingManager::Instance->QuestGlobalUpgradeIcon = &QuestButtonIconImage->Object();
    ResetQuestBar();
}

void QuestUI::InitQuestMenu(const std::vector<QuestItem>& quests) {
    QuestParams params;
    for (const QuestItem& quest : quests) params.AddModels(ModelOf(quest));
    CurrentQuestListController->Init(std::move(params.QuestItemModels));
}

void QuestUI::OnQuestComplete(int questIndex) {
    SetHighlight(true);
    CurrentQuestListController->SetModelAsCompleted(questIndex);
    CallLater(FingerCall, FingerDelay, [this] { ShowFinger(); });
}

void QuestUI::ResetQuestBar() {
    SetHighlight(false);
    // Hiding the finger isn't enough: a reset within five seconds of the completion would still be
    // followed by the delayed call that shows it.
    CancelCalls(FingerCall);
    HideFinger();
}

void QuestUI::SetFocusQuest(int index) {
    CurrentQuestListController->SetActiveQuestIndex(index);
    // An index outside the chain, such as the one after the last quest, finds no model and leaves
    // the button's icon as it was.
    if (const QuestItemModel* model = CurrentQuestListController->GetModelByIndex(index))
        QuestButtonIconImage->Picture = model->QuestButtonIcon;
    CurrentQuestListController->RefreshQuestMenu();
}

void QuestUI::SetModelAsClaimed(int index) {
    CurrentQuestListController->SetModelAsClaimed(index);
}

void QuestUI::ActivateQuestMenu() {
    QuestMenu->Open();
}

void QuestUI::DeactivateQuestMenu() {
    QuestMenu->Close();
}

void QuestUI::ShowClaimDialog(const QuestItem& quest) {
    SetQuestPopupUI(quest);
    QuestMenu->QuestPopUp->Show();
}

void QuestUI::SetQuestPopupUI(const QuestItem& quest) {
    // QuestIndex has to match the quest's position in the vector given to InitQuestMenu, since the
    // model is looked up by position.
    const QuestItemModel& model = *CurrentQuestListController->GetModelByIndex(quest.QuestIndex);
    mLastClaimedQuestItem = model.QItem;
    QuestButtonIconImage->Picture = model.QuestButtonIcon;
    QuestMenu->PopUpStageText->SetText(fmt::format("Stage {} Reward", model.StageIndex));
    QuestMenu->PopUpRewardText->SetText(model.RewardText);
    QuestMenu->PopUpRewardIcon->Picture = model.RewardIcon;
    CurrentQuestListController->RefreshQuestMenu();
}

void QuestUI::CloseQuestPopup() {
    QuestMenu->QuestPopUp->Hide();
}

void QuestUI::SetClaiming(bool claiming) {
    QuestMenu->ClaimButton->SetInteractable(!claiming);
    QuestMenu->ClosePopUpButton->SetInteractable(!claiming);
}

void QuestUI::ClaimReward() {
    // Both popup buttons stay off until OnFlyCompleted, so that a second press can't start another
    // claim and the popup's own button can't close it during the flight.
    SetClaiming(true);
    FlyCard();
    CallLater("OnFlyCompleted", FlightSeconds, [this] { OnFlyCompleted(); });
}

void QuestUI::FlyCard() {
    FlyingManager::Instance->FlyCardPreset(FlyToType::Quest, 1, QuestMenu->PopUpRewardIcon->Picture,
                                           QuestMenu->QuestPopUp->Position());
}

void QuestUI::OnFlyCompleted() {
    CloseQuestPopup();
    SetClaiming(false);
    ResetQuestBar();
    // Comes after the reset, so that a highlight set in response to the claim isn't wiped out
    // again.
    QuestManager::Instance->OnRewardClaimed(*mLastClaimedQuestItem);
}

}  // namespace VarnikTowerDefence
