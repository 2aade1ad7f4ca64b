// Records for authors who assemble the chain from lists of cards. The game itself reads only QuestMeta.
#pragma once

#include "progression/quests/QuestItem.h"

namespace VarnikTowerDefence {

struct QuestItemList {
    std::vector<QuestItem> Items;
};

struct QuestData {
    std::string Id;
    bool IsInjectedToQuests = false;
};

struct QuestSource {
    std::string SourceID, CardPath;
    std::vector<QuestData> CardQuestDatas;
};

}  // namespace VarnikTowerDefence
