/*
 * Turns the quest chain into JSON text and back, with the described members listed by hand; a
 * chain that can't be read is logged and comes back empty.
 */
#include "progression/quests/QuestItem.h"

#include "data/balance/metaManager.h"
#include "engine/data/Record.h"

namespace VarnikTowerDefence {

// CurrentCardInfo is left out because it is a pointer, which QuestManager finds again at load.
BOOST_DESCRIBE_STRUCT(QuestItem, (),
                      (QuestIndex, QuestStage, CurrentQuestType, RewardCardType, HasTowerReward, RewardTowerType,
                       HasDragonReward, RewardDragonType, HasSlasherReward, RewardSlasherType, RewardCurrencyType,
                       RewardAmount, RewardAmountD, claimed))
BOOST_DESCRIBE_STRUCT(QuestMeta, (), (QuestItems))

std::string QuestMeta::ToJsonText() const {
    return Record::Write(*this);
}

QuestMeta metaManager::GetQuestMeta() const {
    QuestMeta quests;
    if (Record::FromJson(getMetaNode("questMeta"), quests)) return quests;
    Log::Error("The balance document's questMeta can't be read");
    return {};
}

}  // namespace VarnikTowerDefence
