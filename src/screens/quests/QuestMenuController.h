#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class QuestListController;

// The panel with the quest list, and the popup in which a reward is claimed. Its object is hidden while it is closed.
class QuestMenuController : public Component {
public:
    static inline Handle<QuestMenuController> Instance;

    void Open();
    void Close();
    void SetUiElementsTopPosition(float topPos);

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> MainQuestParent, QuestPopUp;
    Handle<Label> PopUpStageText, PopUpRewardText;
    Handle<Image> PopUpRewardIcon;
    Handle<Button> CloseButton, ClaimButton, ClosePopUpButton;
    Handle<QuestListController> ListController;
};

}  // namespace VarnikTowerDefence
