#pragma once

#include "progression/quests/QuestItem.h"

namespace VarnikTowerDefence {

class QuestListController;
class QuestMenuController;

// The quest button of the HUD, which lights up while a reward waits, and the claiming of that reward.
class QuestUI : public Component {
public:
    static inline Handle<QuestUI> Instance;

    // Its button goes under `hudSlot`.
    QuestUI(GameObject* hudSlot, QuestMenuController* menu);

    // The quests must outlast it.
    void InitQuestMenu(const std::vector<QuestItem>& quests);
    void OnQuestComplete(int questIndex);
    void SetFocusQuest(int index);
    void SetModelAsClaimed(int index);
    void OnQuestRewardClaimed(int questIndex) { SetModelAsClaimed(questIndex); }
    void ResetQuestBar();
    void DisableQuestUI() { ResetQuestBar(); }
    void ShowFinger() { FingerObject->Show(); }
    void HideFinger() { FingerObject->Hide(); }

    void ActivateQuestMenu();
    void DeactivateQuestMenu();
    void ShowClaimDialog(const QuestItem& quest);
    void SetQuestPopupUI(const QuestItem& quest);
    void CloseQuestPopup();
    // The reward is granted when its picture has landed.
    void ClaimReward();
    void FlyCard();
    void OnFlyCompleted();

    void Build() override;
    void OnCreated() override;

    Handle<Animator> CurrentAnimator;
    Handle<GameObject> QuestParent, ExclamationMark, FingerObject;
    Handle<Button> QuestButton;
    Handle<Image> QuestButtonIconImage;
    Handle<QuestMenuController> QuestMenu;
    Handle<QuestListController> CurrentQuestListController;

private:
    void SetHighlight(bool lit);
    void SetClaiming(bool claiming);

    const QuestItem* mLastClaimedQuestItem = nullptr;
};

}  // namespace VarnikTowerDefence
