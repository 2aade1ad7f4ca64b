/*
 * Moves the run on by one wave and spreads the new position to the save, the listeners and the
 * stage bar. Stage does the stepping, and a cleared stage is replaced by the next one before
 * anything is saved or raised, so both carry the position to be played next.
 */
#include "battle/StageController.h"

#include "data/AudioManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/stage/StageUI.h"
#include "online/AnalyticsManager.h"

namespace VarnikTowerDefence {
namespace {

// The finished stage's bar stays up this long.
constexpr float NewBarDelay = 2;

}  // namespace

void StageController::Init(int stageIndex, int waveIndex, int bossWaveIndex) {
    // A jump over the last boss lands where beating it leads.
    if (stageIndex > metaManager::current->getLastStage()) {
        stageIndex = metaManager::current->getLastStage();
        waveIndex = 1;
    }
    CurrentStage = Stage(stageIndex, waveIndex, bossWaveIndex);
    InitStageUI();
    // Called only to refresh the bar; the result isn't needed.
    GetStage();
}

const Stage& StageController::GetStage() const {
    if (StageUI::Instance) StageUI::Instance->SetWaveBar(CurrentStage);
    return CurrentStage;
}

void StageController::InitStageUI() const {
    if (StageUI::Instance) StageUI::Instance->InitWaveBar();
}

void StageController::OnStageWaveSucceed() {
    AnalyticsManager* analytics = AnalyticsManager::Current;
    // Comes before the step, while CurrentStage still names the wave just won.
    if (StageUI::Instance) StageUI::Instance->CompleteWaveIndicator(CurrentStage);
    CurrentStage.StageWaveSucceed();
    // Kept aside, because SetNextStage replaces CurrentStage and with it the flag.
    const bool cleared = CurrentStage.StageCleared;
    if (cleared) {
        if (analytics) analytics->onStageEnd(StageIndex());
        SetNextStage();
        if (analytics) analytics->onStageStart(StageIndex());
    }
    if (analytics) analytics->onWaveEnd(TotalLevel());

    // Saved before the events, so listeners that read the save find this position.
    SaveLoadManager::Instance->SetStageData(StageIndex(), WaveIndex(), TotalLevel());
    if (cleared) OnStagePassed.Raise(StageIndex(), TotalLevel());
    OnWavePassed.Raise(StageIndex(), TotalLevel());
    if (AudioManager::Instance) AudioManager::Instance->PlayWaveEndSfx(1);
}

// The last stage begins again.
void StageController::SetNextStage() {
    const int next = std::min(StageIndex() + 1, metaManager::current->getLastStage());
    CurrentStage = Stage(next, 1, metaManager::current->getWaveCount());
    CallLater("InitStageUI", NewBarDelay, [this] { InitStageUI(); });
}

void StageController::FireEvents() const {
    // Repeats both events for the current position, without moving or saving it.
    OnStagePassed.Raise(StageIndex(), TotalLevel());
    OnWavePassed.Raise(StageIndex(), TotalLevel());
}

int StageController::MaxStage() {
    return SaveLoadManager::Instance->SaveData()->StageDat.MaxStage;
}

int StageController::MaxWave() {
    return SaveLoadManager::Instance->SaveData()->StageDat.MaxWave;
}

int StageController::CalculateTotalLevel(int stage, int wave) {
    // With 5 waves a stage, stage 3 and wave 2 give 2 + 5 * 2 = 12.
    return wave + metaManager::current->getWaveCount() * (stage - 1);
}

void StageController::CalculateStageAndWave(int totalLevel, int& stage, int& wave) {
    const int wavesPerStage = metaManager::current->getWaveCount();
    // The inverse of CalculateTotalLevel, with the division rounded up. Level 12 gives stage 3 and
    // wave 2. Level 10 divides evenly and stays in stage 2 as wave 5, its boss wave.
    stage = totalLevel / wavesPerStage + (totalLevel % wavesPerStage > 0 ? 1 : 0);
    wave = totalLevel - wavesPerStage * (stage - 1);
}

}  // namespace VarnikTowerDefence
