/*
 * Runs the cards page, which stops the battle while it is open and lets it continue on closing. On
 * opening, it goes to the tab with news, else to the tab used last, else to the towers.
 * BottomMenuUI supplies the news as three flags and a list of cards, which are used up here. Tab
 * changes go through OpenTab, which keeps the visible tab, its badge and its header in step.
 */
#include "hud/menu/GlobalUpgradeUI.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/save/SaveLoadManager.h"
#include "engine/ui/Node.h"
#include "hud/InGameNotification.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/menu/TabUI.h"
#include "hud/tutorial/TutorialPopup.h"
#include "online/AnalyticsManager.h"
#include "progression/cards/CardInfo.h"
#include "screens/cards/DetailedCardUI.h"

namespace VarnikTowerDefence {

namespace {
// Whoever has come further needs no help.
constexpr int LastHelpStage = 10;
}  // namespace

void GlobalUpgradeUI::OnCreated() {
    // A lambda, because OnTowerTabClick has two overloads and its bare name would be ambiguous
    // here.
    TowerTabToggle->OnChanged.Subscribe(this, [this](bool on) { OnTowerTabClick(on); });
    DragonTabToggle->OnChanged.Subscribe(this, &GlobalUpgradeUI::OnDragonTabClick);
    SlasherTabToggle->OnChanged.Subscribe(this, &GlobalUpgradeUI::OnSlasherTabClick);
    CloseButton->OnClick.Subscribe(this, &GlobalUpgradeUI::OnCloseClick);
    HelpButton->OnClick.Subscribe(this, &GlobalUpgradeUI::OnHelpClick);
}

void GlobalUpgradeUI::OnOpened() {
    CoreGameController::Instance->StopGame(true);
    InGameNotification::SetNotification(InGameNotificationType::CardUnlocked, false);
    if (HasTowerTabNotif || HasDragonTabNotif || HasSlasherTabNotif) {
        OpenOnNews();
    } else if (mLastOpenedTab) {
        mLastOpenedTab->Open(nullptr);
        ChangeColor(lastSlectedTab);
    }
    OfferHelp();
    // No tab is recorded on a first visit without news, or when the news came without a card.
    if (!mLastOpenedTab) OpenTab(CardType::Tower);
    AnalyticsManager::Current->onPageOpened("globalUpgrade");
}

void GlobalUpgradeUI::OpenOnNews() {
    // The badges go up first, so that OpenTab can take down the one of the tab it opens.
    TryShowNotifications();
    BottomMenuUI& menu = *BottomMenuUI::Instance;
    // Towers win over other news, the latest tower first: after tower A, tower B and dragon C, the
    // page opens for B. Without a tower in the list, the newest card stands.
    if (menu.LastNotifiedCards.size() > 1)
        for (CardInfo* card : menu.LastNotifiedCards)
            if (card->BaseCard->AsTower()) menu.LastNotifiedCard = card;
    if (!menu.LastNotifiedCard) return;
    OpenTab(menu.LastNotifiedCard->BaseCard->CType);
    // Cleared only after OpenTab, because the tower tab reads LastNotifiedCard to know where to
    // scroll.
    menu.LastNotifiedCard = nullptr;
    menu.LastNotifiedCards.clear();
}

void GlobalUpgradeUI::OfferHelp() {
    SaveLoadManager& save = *SaveLoadManager::Instance;
    if (!save.SaveData()->TutData.GlobalCardUpgradeUI && StageController::MaxStage() <= LastHelpStage) OnHelpClick();
    // Recorded even when no popup was shown, so help is offered on the first visit or not at all:
    // at stage 10 it opens, at stage 11 it does not.
    save.SetGlobalCardUpgradeUIEntered();
}

void GlobalUpgradeUI::OnHelpClick() {
    if (!CurrentTutorialPopup) return Log::Error("TutorialPopup Cannot Find(Global Upgrade UI)");
    CurrentTutorialPopup->Open();
}

void GlobalUpgradeUI::Close() {
    BottomMenuPage::Close();
    // The details are opened through their own Instance, so they are closed explicitly along with
    // the page.
    DetailedCardUI::Instance->Close();
    CoreGameController::Instance->ContinueGame();
}

void GlobalUpgradeUI::OpenGlobalUpgrade(CardInfo* card) {
    if (!card->BaseCard->AsTower()) return;
    ToggleOpen();
    // The pointer picks the const CardInfo* overload, a better match than bool. It runs after
    // ToggleOpen, so this card's tab replaces the one OnOpened chose.
    OnTowerTabClick(card);
    DetailedCardUI::Instance->Open(card, true);
}

void GlobalUpgradeUI::OnTowerTabClick(bool toggle) {
    // A header that has just gone off also reports a change, and that one must not open its tab.
    if (toggle || TowerTabToggle->IsOn()) OpenTab(CardType::Tower);
}

void GlobalUpgradeUI::OnDragonTabClick(bool toggle) {
    if (toggle || DragonTabToggle->IsOn()) OpenTab(CardType::Dragon);
}

void GlobalUpgradeUI::OnSlasherTabClick(bool toggle) {
    if (toggle || SlasherTabToggle->IsOn()) OpenTab(CardType::Slasher);
}

void GlobalUpgradeUI::OpenTab(CardType kind, const CardInfo* focusedCard) {
    constexpr InGameNotificationType badges[] = {InGameNotificationType::TowerTab, InGameNotificationType::DragonTab,
                                                 InGameNotificationType::SlasherTab};
    TabUI* const tabs[] = {TowerTab, DragonTab, SlasherTab};
    // The value of kind indexes both arrays, so their order must match CardType. ChangeColor
    // counts from 1: dragons have index 1 and tab number 2.
    const int index = static_cast<int>(kind);
    CloseLastOpenedTab(tabs[index]);
    tabs[index]->Open(focusedCard);
    mLastOpenedTab = tabs[index];
    InGameNotification::SetNotification(badges[index], false);
    ChangeColor(index + 1);
}

void GlobalUpgradeUI::TryShowNotifications() {
    const auto show = [](bool& news, InGameNotificationType badge) {
        if (std::exchange(news, false)) InGameNotification::SetNotification(badge, true);
    };
    show(HasTowerTabNotif, InGameNotificationType::TowerTab);
    show(HasDragonTabNotif, InGameNotificationType::DragonTab);
    show(HasSlasherTabNotif, InGameNotificationType::SlasherTab);
}

// A header takes its colour from being on.
void GlobalUpgradeUI::ChangeColor(int TabNo) {
    // A number outside 1 to 3, such as the initial 0, is stored but turns no header on.
    lastSlectedTab = TabNo;
    Toggle* const headers[] = {TowerTabToggle, DragonTabToggle, SlasherTabToggle};
    if (TabNo >= 1 && TabNo <= std::ssize(headers)) headers[TabNo - 1]->SetOn(true, false);
}

void GlobalUpgradeUI::CloseLastOpenedTab(const TabUI* tabUI) {
    if (mLastOpenedTab && mLastOpenedTab.Get() != tabUI) mLastOpenedTab->Close();
}

}  // namespace VarnikTowerDefence
