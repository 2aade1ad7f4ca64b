/*
 * Runs the quest chain from the player's saved position. Init loads the chain, derives the claimed
 * flags from that position and the cards owned, then hands the result to the quest screen.
 * Claiming the reward at the position moves it on by one, saves it and checks the next quest at
 * once. The screen may be absent, so calls to it are guarded; the wallet, cards and save are used
 * without a test and must exist first.
 */
#include "progression/quests/QuestManager.h"

#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "platform/Files.h"
#include "progression/cards/CardManager.h"
#include "screens/quests/QuestUI.h"

namespace VarnikTowerDefence {

namespace {

CardInfo* RewardCardOf(const QuestItem& quest) {
    const CardManager& cards = *CardManager::Instance;
    if (quest.HasTowerReward) return cards.GetTowerCardInfo(quest.RewardTowerType);
    if (quest.HasDragonReward) return cards.GetDragonCardInfo(quest.RewardDragonType);
    return quest.HasSlasherReward ? cards.GetSlasherCardInfo(quest.RewardSlasherType) : nullptr;
}

bool Rewards(const QuestItem& quest, const Card& card) {
    if (const TowerCard* tower = card.AsTower())
        return quest.HasTowerReward && quest.RewardTowerType == tower->SubClassType;
    if (const DragonCard* dragon = card.AsDragon())
        return quest.HasDragonReward && quest.RewardDragonType == dragon->DragonType;
    return quest.HasSlasherReward && quest.RewardSlasherType == card.AsSlasher()->SlasherType;
}

void GrantCurrency(const QuestItem& quest) {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    switch (quest.RewardCurrencyType) {
        case CurrencyType::Gold: return wallet.IncreaseGold(quest.RewardAmount);
        case CurrencyType::Prestige: return wallet.IncreaseOrb(quest.RewardAmountD);
        case CurrencyType::Gem: return wallet.IncreaseGem(quest.RewardAmount, true);
        case CurrencyType::Copper: return wallet.IncreaseCopper(quest.RewardAmount, true);
    }
}

}  // namespace

void QuestManager::Init(int questIndex) {
    CurrentQuestItems = metaManager::current->GetQuestMeta().QuestItems;
    mAllQuestsCompleted = false;
    // With 5 quests a saved 9 becomes 4. An empty chain has a last index of -1, which the outer
    // max lifts to 0.
    mCurrentQuestIndex = std::max(std::min(questIndex, LastIndex()), 0);
    // This takes the saved index unclamped, so a saved 9 marks all of 5 quests as claimed before
    // the unpaid ones are reopened.
    PrepareQuests(questIndex);
    const std::vector<int> reopened = ReopenUnpaidQuests();

    // The menu comes after the claimed flags are settled and before SetCurrentQuest, which may
    // already report a quest as complete.
    if (QuestUI::Instance) QuestUI::Instance->InitQuestMenu(CurrentQuestItems);
    SetCurrentQuest();
    // Check reports just the current quest, so the reopened ones are reported here.
    for (const int index : reopened)
        if (QuestUI::Instance) QuestUI::Instance->OnQuestComplete(index);
    FindFocusQuest();
}

void QuestManager::PrepareQuests(int savedIndex) {
    for (int index = 0; index <= LastIndex(); ++index) {
        QuestItem& quest = CurrentQuestItems[index];
        // The document's own index and claimed flag are overwritten. A saved position of 3 claims
        // quests 0, 1 and 2.
        quest.QuestIndex = index;
        quest.claimed = index < savedIndex;
        if (quest.CurrentQuestType != QuestType::Card) continue;
        quest.CurrentCardInfo = RewardCardOf(quest);
        // A quest without a card stays in the chain: claiming it unlocks nothing, yet the position
        // can still move on.
        if (quest.CurrentCardInfo)
            quest.RewardCardType = quest.CurrentCardInfo->BaseCard->CType;
        else
            Log::Error(fmt::format("Quest {} names no card to give", index));
    }
    // The position never moves past the last quest, so its card tells whether it was claimed.
    if (!CurrentQuestItems.empty() && savedIndex == LastIndex()) {
        QuestItem& last = CurrentQuestItems.back();
        const CardInfo* card = CardManager::Instance->GetTowerCardInfo(last.RewardTowerType);
        last.claimed = card && card->Unlocked;
    }
}

// A new balance document can put a card that the player lacks behind their position.
std::vector<int> QuestManager::ReopenUnpaidQuests() {
    std::vector<int> reopened;
    for (QuestItem& quest : CurrentQuestItems) {
        if (!quest.claimed || !quest.CurrentCardInfo || quest.CurrentCardInfo->Unlocked) continue;
        quest.claimed = false;
        reopened.push_back(quest.QuestIndex);
    }
    return reopened;
}

void QuestManager::SetCurrentQuest() {
    // The last quest alone decides this. Counting an empty chain as completed also keeps Check
    // from indexing into it.
    mAllQuestsCompleted = CurrentQuestItems.empty() || CurrentQuestItems.back().claimed;
    if (mAllQuestsCompleted && QuestUI::Instance) QuestUI::Instance->ResetQuestBar();
    Check();
}

void QuestManager::Check() {
    if (mAllQuestsCompleted || !QuestUI::Instance) return;
    if (SaveLoadManager::Instance->SaveData()->StageDat.MaxStage >= CurrentQuestItems[mCurrentQuestIndex].QuestStage)
        QuestUI::Instance->OnQuestComplete(mCurrentQuestIndex);
}

void QuestManager::OnRewardClaimed(const QuestItem& questItem) {
    QuestItem* quest = FindRecord(CurrentQuestItems, &QuestItem::QuestIndex, questItem.QuestIndex);
    if (!quest || quest->claimed) return;
    if (QuestUI::Instance) QuestUI::Instance->SetModelAsClaimed(quest->QuestIndex);
    // Set before the reward is granted, so a repeated call for this quest returns early.
    quest->claimed = true;

    if (quest->CurrentQuestType == QuestType::Currency) GrantCurrency(*quest);
    if (quest->CurrentCardInfo) CardManager::Instance->UnlockCard(quest->CurrentCardInfo->BaseCard->ID);
    // Claiming a reopened quest 2 while the position is 5 unlocks its card and leaves the position
    // at 5.
    if (quest->QuestIndex == mCurrentQuestIndex) SetNextQuest();
    FindFocusQuest();
}

void QuestManager::SetNextQuest() {
    // On the last quest the index stays put, and SetCurrentQuest then finds that quest claimed and
    // ends the chain.
    mCurrentQuestIndex = std::min(mCurrentQuestIndex + 1, LastIndex());
    SaveLoadManager::Instance->SetCurrentQuestIndex(mCurrentQuestIndex);
    SetCurrentQuest();
}

void QuestManager::FindFocusQuest() const {
    if (CurrentQuestItems.empty() || !QuestUI::Instance) return;
    // Stops at the first unclaimed quest: with the position at 5 and quest 2 reopened the focus is
    // 2, otherwise 5.
    int focus = 0;
    while (focus < mCurrentQuestIndex && CurrentQuestItems[focus].claimed) ++focus;
    QuestUI::Instance->SetFocusQuest(focus);
}

int QuestManager::GetCardUnlcokStage(const CardInfo* cI) const {
    for (const QuestItem& quest : CurrentQuestItems)
        if (Rewards(quest, *cI->BaseCard)) return quest.QuestStage;
    return -1;
}

bool QuestManager::ExportQuestMeta(const std::string& dataFolder) const {
    const auto folder = std::filesystem::path(dataFolder) / "Resources" / "MetaData";
    // If the folder can't be made, nothing is written. The claimed flags go out as they stand now;
    // PrepareQuests replaces them on load.
    return Platform::Files::MakePrivateFolder(folder) &&
           Platform::Files::WritePrivate(folder / "questMeta2.json", QuestMeta{CurrentQuestItems}.ToJsonText());
}

}  // namespace VarnikTowerDefence
