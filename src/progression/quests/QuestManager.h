#pragma once

#include "progression/quests/QuestItem.h"

namespace VarnikTowerDefence {

// The one chain of quests. Only the position is saved: what is claimed follows from that and from the cards owned.
class QuestManager : public Component {
public:
    static inline Handle<QuestManager> Instance;

    void Init(int questIndex);
    // Tells the quest screen if the current quest's stage has been reached.
    void Check();
    // Grants the reward, unless that quest is claimed already.
    void OnRewardClaimed(const QuestItem& questItem);
    // The stage of the first quest that gives the card, or -1.
    int GetCardUnlcokStage(const CardInfo* cI) const;
    int CurrentQuestIndex() const { return mCurrentQuestIndex; }
    // For authors: writes the chain to Resources/MetaData/questMeta2.json under the folder. False if it couldn't.
    bool ExportQuestMeta(const std::string& dataFolder) const;

    void OnCreated() override { Instance = this; }

    // It doesn't change after Init, so pointers into it last as long as the scene.
    std::vector<QuestItem> CurrentQuestItems;

private:
    int LastIndex() const { return static_cast<int>(CurrentQuestItems.size()) - 1; }
    void PrepareQuests(int savedIndex);
    std::vector<int> ReopenUnpaidQuests();
    void SetCurrentQuest();
    void SetNextQuest();
    void FindFocusQuest() const;

    bool mAllQuestsCompleted = true;
    int mCurrentQuestIndex = 0;
};

}  // namespace VarnikTowerDefence
