/*
 * Holds the save document's operations: resetting it for a new game or a new run, running boosts
 * down and shifting stored times. A full reset goes through the prestige reset, so the two share
 * the starting state of a run. Both need the balance manager to exist, since the starting gold
 * comes from it.
 */
#include "data/save/SaveData.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "world/buildings/MapObject.h"

namespace VarnikTowerDefence {

void BoostData::SetTime(DoubleBoostType boostType, int seconds) {
    if (boostType == DoubleBoostType::Damage) DoubleDamageTime = seconds;
    if (boostType == DoubleBoostType::Gold) DoubleGoldTime = seconds;
    if (boostType == DoubleBoostType::Speed) DoubleAttackSpeedTime = seconds;
}

void BoostData::DecreaseTime(int seconds) {
    // The time left stops at zero: 30 seconds less 45 gives 0, not -15.
    for (int* time : {&DoubleDamageTime, &DoubleGoldTime, &DoubleAttackSpeedTime})
        *time = std::max(0, SaturatingSubtract(*time, seconds));
}

void MapObjectData::SetData(const MapObject* mapObject) {
    MapObjectT = mapObject->CurrentMapObjectType;
    Level = mapObject->CurrentLevel;
    IsNew = mapObject->IsNew;
    IsLocked = mapObject->IsLocked;
    IsSoftUnlocked = mapObject->IsSoftUnlocked;
}

void SaveData::ResetToDefaults() {
    *this = {.SaveVersion = SaveLoadManager::SaveVersion,
             .BuildVersion = SaveLoadManager::BuildVersion,
             .SaveVersionId = SaveLoadManager::SaveVersionId,
             .LoadCloudSave = true,
             .IsFirstRun = true};
    // This has to follow the assignment, which clears HasMadePrestige, so that a new game gets the
    // plain starting gold.
    ResetToPrestigeDefaults();
}

void SaveData::ResetToPrestigeDefaults() {
    const metaManager& balance = *metaManager::current;
    // Only the gold is replaced; orbs, copper and gems survive a prestige. HasMadePrestige must
    // already be set by now for the prestige gold to apply.
    CurData.Gold = HasMadePrestige ? balance.getPrestigeStartGold() : balance.getDoubleMeta("global:startGold");
    Towers.clear();
    TowerPoints.clear();
    Chests.clear();
    SelectedCards.clear();
    StageDat.StageIndex = SaveLoadManager::DefaultStageIndex;
    StageDat.WaveIndex = SaveLoadManager::DefaultWaveIndex;
    HasCardsSelected = false;
    // The new run's gold starts afresh.
    std::erase_if(OwedRewards, [](const OwedRewardData& owed) { return owed.Currency == CurrencyType::Gold; });
    // So does what a newer build kept in the lists of the run.
    if (Beyond.IsObject())
        for (const char* list : {"Towers", "TowerPoints", "Chests", "SelectedCards"}) Beyond.Set(list, Engine::Json());
}

void SaveData::MoveTimesOn(int seconds) {
    // As the times do past 2078, the sum wraps around; none stays none.
    const auto moved = [seconds](int& time) {
        // The sum is done unsigned because signed overflow is undefined: 2147483647 plus 1 becomes
        // -2147483648.
        if (time != 0) time = static_cast<int>(static_cast<std::uint32_t>(time) + static_cast<std::uint32_t>(seconds));
    };
    // The boosts aren't moved, since they hold seconds left rather than points in time.
    moved(RewardedGemVideo.WatchVideoEpochTime);
    moved(RewardedGemVideo.LastOpenEpochTime);
    for (ItemData& item : Items) moved(item.EpochTime);
    for (TimedJobData& job : TimedJobs) moved(job.EpochTime);
    moved(WrittenEpochTime);
}

}  // namespace VarnikTowerDefence
