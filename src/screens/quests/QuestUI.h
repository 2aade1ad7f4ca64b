#pragma once

#include "progression/quests/QuestItem.h"

namespace VarnikTowerDefence {

// TODO: seam
class QuestUI : public Component {
public:
    static inline Handle<QuestUI> Instance;

    void InitQuestMenu(std::vector<QuestItem>& /*quests*/) {}
    void OnQuestComplete(int /*questIndex*/) {}
    void SetFocusQuest(int /*index*/) {}
    void ResetQuestBar() {}
    // Hands on to its QuestListController.
    void SetModelAsClaimed(int /*index*/) {}
};

}  // namespace VarnikTowerDefence
