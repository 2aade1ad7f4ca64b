/*
 * Lays out the quest panel and the claim popup, and stops the game while they are open. Build
 * leaves its object hidden, Open shows it and stops the game, and Close undoes both. The popup's
 * own buttons are only bound here; QuestUI subscribes to them, so a claim is run from there.
 */
#include "screens/quests/QuestMenuController.h"

#include "battle/CoreGameController.h"
#include "data/AudioManager.h"
#include "screens/quests/QuestListController.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void QuestMenuController::Build() {
    const Node list = Node::Of<QuestListController>().Height(780).Margin(-16, 0, -16, -14);
    MainQuestParent =
        Add(Stack(Dimmer(), PopupFrame(Ribbon("Quests"), list.Bind(ListController), &CloseButton, 660)).Fill());
    QuestPopUp = Add(Popup(Ribbon("Quest Complete!", Tone::Gold).Width(500),
                           Column(PaperText("", 30).Bind(PopUpStageText),
                                  OnRays(Breathes(Icon({}, 240).Bind(PopUpRewardIcon)), 360).Margin(0, 20),
                                  Caption("", 40, Palette::Gold).Bind(PopUpRewardText),
                                  TextButton("Claim").Width(280).Named("ClaimReward").Bind(ClaimButton)),
                           &ClosePopUpButton, 620)
                         .Hidden());
    CloseButton->Object().Name = "CloseQuests";
    Object().Hide();
}

void QuestMenuController::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &QuestMenuController::Close);
}

void QuestMenuController::Open() {
    Object().Show();
    CoreGameController::Instance->StopGame(false);
    AudioManager::Instance->PlayOpenTabSfx(1);
}

void QuestMenuController::Close() {
    // Without this check, closing a menu that isn't open would call ContinueGame with no StopGame
    // before it.
    if (!Object().IsActive()) return;
    // Hidden separately from the menu, so that the next Open starts with the list alone.
    QuestPopUp->Hide();
    Object().Hide();
    CoreGameController::Instance->ContinueGame();
    AudioManager::Instance->PlayOpenTabSfx(1);
}

void QuestMenuController::SetUiElementsTopPosition(float topPos) {
    MainQuestParent->AsWidget()->Padding.Top = topPos;
}

}  // namespace VarnikTowerDefence
