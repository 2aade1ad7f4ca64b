#pragma once

#include "screens/quests/QuestItemModel.h"

namespace VarnikTowerDefence {

struct QuestItemComponents {
    Handle<Label> StageText, RewardText, LockStageText, ButtonText;
    Handle<Image> QuestIconImage;
    Handle<GameObject> ClaimedObject, CurrentObjectHiglight, LockObject;
    Handle<Button> ClaimButton, NegativeFeedbackButton, CardButton;
    std::string StageInfo;
    const QuestItem* QItem = nullptr;
};

// A row of the quest list: locked, open, completed or claimed.
class QuestItemView : public Component {
public:
    static constexpr float Height = 150;

    // Rows are recycled, so this sets everything that a row shows.
    void Show(const QuestItemModel& model, int currentQuestIndex);
    void ClickClaimButton();
    void CardButtonClick();
    void OnNegatvieFeedbackButtonClicked();

    void Build() override;
    void OnCreated() override;

    QuestItemComponents Components;

private:
    Handle<GameObject> mOpenLook;
};

}  // namespace VarnikTowerDefence
