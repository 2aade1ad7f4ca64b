/*
 * Plays chains of quests through their claims and checks what each pays and how far the chain has
 * got. Each test picks a chain, starts the game on it, claims quests by index, and reads the
 * wallet, the cards or a string with one mark per quest. Start must run before those are read, and
 * Restart shows how much of the state the save keeps.
 */
#include "progression/ProgressionTest.h"
#include "progression/quests/QuestManager.h"

namespace VarnikTowerDefence {

namespace {

class QuestsTest : public ProgressionTest {
protected:
    // By index, the quests pay 15 gems, the blue dragon, 2.5e12 orbs, nothing at all, and a tower.
    // The orbs come from RewardAmountD, not from the 1 beside it.
    void StartShortChain() {
        Tune("questMeta", R"({"QuestItems": [
            {"QuestStage": 2, "CurrentQuestType": 2, "RewardCurrencyType": 2, "RewardAmount": 15},
            {"QuestStage": 3, "HasDragonReward": true, "RewardDragonType": 1},
            {"QuestStage": 4, "CurrentQuestType": 2, "RewardCurrencyType": 1, "RewardAmount": 1, "RewardAmountD": 2.5e12},
            {"QuestStage": 5},
            {"QuestStage": 6, "HasTowerReward": true, "RewardTowerType": 2}]})");
        Start();
    }

    static QuestManager& Quests() { return *QuestManager::Instance; }
    static void Claim(int index) { Quests().OnRewardClaimed(Quests().CurrentQuestItems[index]); }
    // An x for each claimed quest.
    static std::string Claimed() {
        std::string marks;
        for (const QuestItem& quest : Quests().CurrentQuestItems) marks += quest.claimed ? 'x' : '.';
        return marks;
    }
};

}  // namespace

TEST_F(QuestsTest, EachClaimPaysOnceAndARestartKeepsThePosition) {
    StartShortChain();
    Wallet().Init(0, 0, 0, 0);
    // Index 0 is claimed twice: a second payment would make 30 gems.
    for (const int index : {0, 0, 1, 2, 3}) Claim(index);
    EXPECT_EQ(Wallet().Gem(), 15);
    EXPECT_EQ(Wallet().Orb(), 2.5e12);
    EXPECT_TRUE(Cards().GetDragonCardInfo(DragonType::blue)->Unlocked);
    EXPECT_EQ(Cards().GetDragonCardInfo(DragonType::blue)->Amount, 0);
    EXPECT_EQ(Cards().GetAllUnlockedCards().size(), 4u);
    EXPECT_TRUE(Logged("Quest 3 names no card"));

    Restart();
    EXPECT_EQ(Claimed(), "xxxx.");
    Claim(4);
    Restart();
    EXPECT_EQ(Claimed(), "xxxxx");
    // The last claim has no next quest to move to, so the position stays at 4.
    EXPECT_EQ(Quests().CurrentQuestIndex(), 4);
}

TEST_F(QuestsTest, ACardThatIsMissingBehindThePositionCanBeClaimedAgain) {
    StartShortChain();
    // Behind position 3 both currency quests count as claimed, but the dragon is still locked, so
    // its quest stays open.
    Quests().Init(3);
    EXPECT_EQ(Claimed(), "x.x..");
    Claim(1);
    EXPECT_TRUE(Cards().GetDragonCardInfo(DragonType::blue)->Unlocked);
    EXPECT_EQ(Quests().CurrentQuestIndex(), 3);
}

TEST_F(QuestsTest, APositionOutsideTheChainAndAnEmptyChainAreHarmless) {
    StartShortChain();
    Quests().Init(-4);
    EXPECT_EQ(std::pair(Claimed(), Quests().CurrentQuestIndex()), std::pair(std::string("....."), 0));
    Quests().Init(99);
    // 99 is pulled back to the last index, 4. Quests 1 and 4 stay open because their cards are
    // locked.
    EXPECT_EQ(std::pair(Claimed(), Quests().CurrentQuestIndex()), std::pair(std::string("x.xx."), 4));

    Tune("questMeta", R"({"QuestItems": []})");
    Restart();
    Quests().Check();
    EXPECT_EQ(Quests().GetCardUnlcokStage(&Tower(TowerType::cannon)), -1);
}

TEST_F(QuestsTest, TheShippedChainEarnsEveryCardAtRisingStages) {
    UseShippedDocument();
    Start();
    int stage = 1;
    for (const QuestItem& quest : Quests().CurrentQuestItems) {
        EXPECT_GT(quest.QuestStage, stage);
        stage = quest.QuestStage;
        if (quest.CurrentCardInfo) {
            EXPECT_FALSE(quest.CurrentCardInfo->Unlocked) << stage;
            EXPECT_EQ(Quests().GetCardUnlcokStage(quest.CurrentCardInfo), stage);
        } else {
            EXPECT_EQ(quest.CurrentQuestType, QuestType::Currency) << stage;
            EXPECT_GT(quest.RewardCurrencyType == CurrencyType::Prestige ? quest.RewardAmountD : quest.RewardAmount, 0)
                << stage;
        }
        // Claiming in turn makes a card named by two quests fail the check above, as the second
        // would find it unlocked.
        Claim(quest.QuestIndex);
    }
    EXPECT_EQ(Cards().GetAllUnlockedCards().size(), 25u);
    EXPECT_TRUE(Quests().CurrentQuestItems.back().HasTowerReward);
}

}  // namespace VarnikTowerDefence
