#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;

// What a quest gives; a Skill quest gives nothing.
enum class QuestType { Card, Skill, Currency };

// One quest: reach a stage, and claim a reward.
struct QuestItem {
    int QuestIndex = 0, QuestStage = 0;
    QuestType CurrentQuestType = QuestType::Card;
    // Found when the chain is loaded. None unless it is a Card quest that names a card.
    CardInfo* CurrentCardInfo = nullptr;
    CardType RewardCardType = CardType::Tower;
    bool HasTowerReward = false;
    TowerType RewardTowerType = {};
    bool HasDragonReward = false;
    DragonType RewardDragonType = {};
    bool HasSlasherReward = false;
    SlasherType RewardSlasherType = {};
    CurrencyType RewardCurrencyType = CurrencyType::Gold;
    // Gold, gems or copper.
    int RewardAmount = 0;
    // Orbs.
    double RewardAmountD = 0;
    bool claimed = false;
};

// The whole chain, as the balance document's "questMeta" holds it.
struct QuestMeta {
    std::string ToJsonText() const;

    std::vector<QuestItem> QuestItems;
};

}  // namespace VarnikTowerDefence
