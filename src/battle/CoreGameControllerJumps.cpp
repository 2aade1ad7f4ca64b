// What speeds a run up: jumps over many waves, boosts and fast forward.
#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/InGameUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "towers/EntityManager.h"
#include "towers/field/CollectableGoldManager.h"
#include "world/lands/CameraManager.h"

namespace VarnikTowerDefence {

namespace {

// A skipped boss's chest is valued at this wave of its stage.
constexpr int BossChestWave = 5;
constexpr float SkipEffectSeconds = 4.25f, SkipPopupDelay = 0.5f;
constexpr float SpeedBoostFactor = 2;
// The save owes a skip's gold under this name until its result is shown.
constexpr const char* SkipResultPayer = "SkipStage";

}  // namespace

void CoreGameController::WaveJump(int wave) {
    if (OnPrestige()) return;
    StageController& stages = *StageController::Instance;
    const int oldCurrentStage = stages.StageIndex(), oldMaxStage = stages.MaxStage();
    int newStage = 0, waveIndex = 0;
    StageController::CalculateStageAndWave(wave, newStage, waveIndex);

    WaveManager::Instance->ClearCurrentWaveNoGold();
    stages.Init(newStage, waveIndex, metaManager::current->getWaveCount());
    SaveLoadManager::Instance->SetStageData(stages.StageIndex(), stages.WaveIndex(), stages.TotalLevel());
    stages.FireEvents();
    DropOfflineBossChest(newStage, oldCurrentStage, oldMaxStage);
    SendWaveDelayed();
}

void CoreGameController::DropOfflineBossChest(int newStage, int oldCurrentStage, int oldMaxStage) {
    for (int passed = 0; passed < newStage - oldMaxStage; ++passed)
        CollectableGoldManager::Instance->DropChest(
            ChestType::Boss, CameraManager::Instance->Position(), false,
            StageController::CalculateTotalLevel(oldCurrentStage + passed, BossChestWave));
}

// A popup that is still open adds this gold to what it has yet to pay.
void CoreGameController::ApplyOfflineProgress(double offlineGold, int offlineWavePass) {
    if (IsFakeSession() || OnPrestige() || !EntityManager::Instance->HasAnyTower()) return;
    if (offlineWavePass > 0) WaveJump(SaturatingAdd(StageController::Instance->TotalLevel(), offlineWavePass));
    InGameUI::Instance->OpenOfflineGoldEarnedPopup(offlineGold, offlineWavePass);
}

void CoreGameController::StartSkipStage() {
    if (OnPrestige()) return;
    BottomMenuUI::Instance->SetEnableSkipStageEffect(true);
    const int level = StageController::Instance->TotalLevel();
    const int reducerLevel = GlobalMetaController::Instance->GetLevel(GlobalMetaType::EnemyHealthReducer);
    int wavePass = 0;
    double gold = 0;
    metaManager::current->calculateSkipStage(level, BonusManager::GetGoldBonus(), reducerLevel, wavePass, gold);
    mSkippedGold += gold;
    mSkippedWaves = SaturatingAdd(mSkippedWaves, wavePass);
    SaveLoadManager::Instance->SetOwedReward(SkipResultPayer, CurrencyType::Gold, mSkippedGold, mSkippedWaves);
    if (wavePass > 0) WaveJump(SaturatingAdd(level, wavePass));

    mSkipCoroutine.Stop();
    mSkipCoroutine = StartRoutine(SkipStageResultRoutine());
}

Routine CoreGameController::SkipStageResultRoutine() {
    co_await GameSeconds(SkipEffectSeconds);
    BottomMenuUI::Instance->SetEnableSkipStageEffect(false);
    co_await GameSeconds(SkipPopupDelay);
    if (OnPrestige()) co_return;
    InGameUI::Instance->OpenOfflineGoldEarnedPopup(std::exchange(mSkippedGold, 0), std::exchange(mSkippedWaves, 0));
    SaveLoadManager::Instance->ClearOwedReward(SkipResultPayer);
}

void CoreGameController::ShowOwedSkipResult() {
    const OwedRewardData* owed = SaveLoadManager::Instance->OwedReward(SkipResultPayer);
    if (!owed || IsFakeSession()) return;
    InGameUI::Instance->OpenOfflineGoldEarnedPopup(owed->Amount, owed->Waves);
    SaveLoadManager::Instance->ClearOwedReward(SkipResultPayer);
}

// The item is spent, so its gold mustn't wait for a popup that never comes.
void CoreGameController::OnQuitting() {
    if (mSkippedGold > 0) CurrencyManager::Instance->IncreaseGold(std::exchange(mSkippedGold, 0));
    mSkippedWaves = 0;
    SaveLoadManager::Instance->ClearOwedReward(SkipResultPayer);
}

void CoreGameController::SetDoubleBoost(DoubleBoostType boostType, bool active) {
    switch (boostType) {
        case DoubleBoostType::Gold: return BonusManager::SetGoldBoostBonus(active);
        case DoubleBoostType::Damage: BonusManager::SetDamageBoostBonus(active); break;
        case DoubleBoostType::Speed:
            mDoubleSpeedBoost = active ? SpeedBoostFactor : 1;
            BottomMenuUI::Instance->SetEnableAttackSpeedEffect(active);
            break;
    }
    EntityManager::Instance->UpdateTowerMetas();
}

int CoreGameController::GetSavedDoubleBoostSeconds(DoubleBoostType boostType) const {
    const BoostData& boosts = SaveLoadManager::Instance->SaveData()->BoostDat;
    switch (boostType) {
        case DoubleBoostType::Damage: return boosts.DoubleDamageTime;
        case DoubleBoostType::Gold: return boosts.DoubleGoldTime;
        case DoubleBoostType::Speed: return boosts.DoubleAttackSpeedTime;
    }
    return 0;
}

// The village runs at its own pace; leaving it asks for the items' speed again.
void CoreGameController::SetActivateFastForward(bool isActive) {
    mIsFastForwardActive = isActive && !mIsVillage;
    Time::SetScale(mIsFastForwardActive ? metaManager::current->getFastForwardFactor() : 1);
}

void CoreGameController::SetAttackSpeedMultiplier(int itemLevel) {
    const float factor = metaManager::current->getPermanentItemAttackSpeedMultipier(itemLevel);
    AttackSpeedMultipier = factor < 0 ? 1 : factor;
}

}  // namespace VarnikTowerDefence
