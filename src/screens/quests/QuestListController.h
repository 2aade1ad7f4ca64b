#pragma once

#include "engine/ui/ScrollView.h"
#include "screens/quests/QuestItemModel.h"

namespace VarnikTowerDefence {

// Every quest of the chain. Whenever it is shown, it scrolls to the one in focus.
class QuestListController : public RecyclingList {
public:
    QuestListController();

    void Init(std::vector<QuestItemModel> models);
    void ResetItems();
    void RefreshQuestMenu();
    // None outside the chain.
    QuestItemModel* GetModelByIndex(int index);
    void SetModelAsCompleted(int index);
    void SetModelAsClaimed(int index);
    void SetActiveQuestIndex(int index) { ActiveQuestIndex = index; }
    void ScrollToPage();

    void Build() override;
    void OnEnabled() override;
    void DragBegan(Vec2 start) override;
    bool Wheeled(float notches) override;

    int ActiveQuestIndex = 0;

private:
    void UpdateViewsHolder(GameObject& row, int index);

    QuestParams mParams;
};

}  // namespace VarnikTowerDefence
