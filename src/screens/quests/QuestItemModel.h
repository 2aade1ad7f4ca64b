/*
 * Carries the values that a quest row shows from the code that builds them to the list that draws
 * them. QItem points at a quest that the model doesn't own.
 */
#pragma once

#include "progression/quests/QuestItem.h"

namespace VarnikTowerDefence {

// What a row of the quest list shows.
struct QuestItemModel {
    bool IsClaimed = false, IsCompleted = false;
    int QuestIndex = 0, StageIndex = 0;
    double RewardAmount = 0;
    Sprite RewardIcon, QuestButtonIcon;
    std::string RewardText, LockText;
    const QuestItem* QItem = nullptr;
};

struct QuestParams {
    void AddModels(QuestItemModel model) { QuestItemModels.push_back(std::move(model)); }

    std::vector<QuestItemModel> QuestItemModels;
};

}  // namespace VarnikTowerDefence
