// Building a wave, and sending its enemies.
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyCatalogManager.h"
#include "battle/waves/WaveManager.h"
#include "battle/waves/waveGenerator.h"
#include "data/AudioManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/util/PoolManager.h"
#include "hud/stage/StageUI.h"
#include "towers/support/SupportSystemManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

namespace {

// World units a second for each unit of the balance document's speeds.
constexpr double SpeedUnit = 0.1f;
constexpr float SecondsBetweenPairs = 0.5f;
constexpr float BossCallDelay = 2;

double Reducer(GlobalMetaType type) {
    return GlobalMetaController::Instance->GetMultiplier(type, MetaMapObjectInfluceType::Decreaser, 0);
}

Sample MakeSample(const metaEnemy& enemy, double healthFactor, bool loops) {
    return {.IsSampleLooping = loops,
            .EnemySampleType = enemy.index,
            .EnemySampleHealh = healthFactor * enemy.health,
            .EnemySampleAmount = SaturatingMultiply(enemy.formation_count, std::max(enemy.spawn_count, 1)),
            .FormationType = enemy.formation_count,
            .TimeStep = enemy.timeGap,
            .SampleSpeed = enemy.speed,
            .CurrentFormation = {enemy.formation_count}};
}

}  // namespace

void WaveManager::Init() {
    WavePerStage = metaManager::current->getWaveCount();
    bossLevelEnemyLimit = metaManager::current->getIntMeta("wave:bossLevelEnemyLimit");
}

double WaveManager::GetCurrentSwipeDamage() const {
    return Reducer(GlobalMetaType::EnemyHealthReducer) * CurrentSwipeDamage;
}

void WaveManager::UpgradeEnemyHealthReducerCoeff() {
    CurrentEnemyHealthReducer = Reducer(GlobalMetaType::EnemyHealthReducer);
}

double WaveManager::GetWaveGoldBagValue() {
    const int referenceWave = metaManager::current->getMaxWaveToGiveMoreGold();
    if (initialGoldBagValue <= 1) initialGoldBagValue = waveGenerator::current->generateWave(referenceWave).gold;
    return StageController::Instance->TotalLevel() < referenceWave ? initialGoldBagValue : CurrentWaveGold;
}

Wave WaveManager::MakeWave(const waveMeta& meta, int stageIndex) {
    const double healthFactor = Reducer(GlobalMetaType::EnemyHealthReducer);
    Wave wave{.WaveIndex = stageIndex};
    wave.IsBossWave = meta.isBossWave && !CoreGameController::Instance->IsFakeSession();
    for (const wavePart& part : meta.wavePartList) {
        const Sample& sample = wave.Samples.emplace_back(MakeSample(part.enemy, healthFactor, part.willLoop));
        if (!wave.IsBossWave && part.willLoop) wave.AddCondition(sample.EnemySampleType, sample.EnemySampleAmount);
    }
    if (wave.IsBossWave)
        wave.BossSample = MakeSample(*meta.boss, healthFactor * Reducer(GlobalMetaType::BossHealthReducer), true);
    return wave;
}

void WaveManager::BuildWave(const Stage& stage) {
    CancelPendingSpawns();
    const bool onboarding = CoreGameController::Instance->IsFakeSession();
    CurrentWaveFlowScheme = onboarding ? TutorialWaveFlowScheme : GamePlayWaveFlowScheme;

    const waveMeta meta =
        waveGenerator::current->generateWave(StageController::CalculateTotalLevel(stage.StageIndex, stage.WaveIndex));
    CurrentWaveGold = meta.gold;
    CurrentSwipeDamage = meta.swipeDamage;
    SupportSystemManager::Instance->SetSlasherDamage(GetCurrentSwipeDamage());
    CurrentWave = MakeWave(meta, stage.StageIndex);
    StopEnemyActions = false;
    mCurrentSample = 0;

    if (const auto& boss = CurrentWave->BossSample) {
        StageUI::Instance->SetBossObjective(boss->EnemySampleType, boss->EnemySampleHealh);
        return SendBoss();
    }
    if (!onboarding) StageUI::Instance->SetObjectives(CurrentWave->Conditions, stage);
    CreateFromSample();
}

void WaveManager::CancelPendingSpawns() {
    CancelCalls();
    EnemyCreateCyleIsTriggerdInPause = false;
}

void WaveManager::CreateFromSample() {
    AudioManager::Instance->PlayBackgroundMusic(BackgroundMusicType::InGame);
    if (IsGamePaused) {
        EnemyCreateCyleIsTriggerdInPause = true;
        return;
    }
    Wave& wave = *CurrentWave;
    const bool allSent =
        CurrentWaveFlowScheme == WaveFlowScheme::OneShot && !wave.IsBossWave && wave.WaveIsRestartedOneTime;
    if (StopEnemyActions || allSent || wave.Samples.empty()) return;

    Sample& sample = wave.Samples[mCurrentSample];
    SendFromSample(sample);
    if (sample.SentEnemyCount >= sample.EnemySampleAmount) mCurrentSample = wave.GetNextSample(mCurrentSample);
    if (wave.Samples.empty()) return;
    const Sample& next = wave.Samples[mCurrentSample];
    CallLater("CreateFromSample",
              next.CurrentFormation.AnyEnemySent ? SecondsBetweenPairs : static_cast<float>(next.TimeStep),
              [this] { CreateFromSample(); });
}

void WaveManager::SendFromSample(Sample& sample) {
    if (sample.FormationType < 1) return;
    CreateEnemy(sample, RowPosition::Left);
    if (sample.CurrentFormation.AnyEnemySent) CreateEnemy(sample, RowPosition::Right);
}

void WaveManager::CreateEnemy(Sample& sample, RowPosition row) {
    const bool crowded = CurrentWaveFlowScheme == WaveFlowScheme::OneShot && CurrentWave->IsBossWave &&
                         std::ssize(TempEnemies) > bossLevelEnemyLimit;
    if (Prestige || crowded) return;
    sample.CountSentEnemy();
    Enemy* enemy = TakeEnemy(sample);
    if (!enemy) return;
    enemy->Go(MapManager::Instance->GetStartWayPoint(row), row, sample.SampleSpeed * SpeedUnit);
    if (enemy->CurrentEnemyClass != EnemyClass::Chester) EnemyCatalogManager::Instance->NewEnemySent(enemy);
}

Enemy* WaveManager::TakeEnemy(const Sample& sample) {
    const auto found = std::ranges::find(EnemyTemplates, sample.EnemySampleType, &EnemyTemplate::EnemyType);
    if (found != EnemyTemplates.end()) mTargetTemplate = found->Recipe;
    if (!mTargetTemplate) return nullptr;
    auto* enemy = PoolManagerExtensions::Create(mTargetTemplate)->Get<Enemy>();
    enemy->Init(StageController::Instance->TotalLevel(), sample.EnemySampleHealh);
    TempEnemies.emplace_back(enemy);
    return enemy;
}

void WaveManager::SendBoss() {
    AudioManager::Instance->PlayBackgroundMusic(BackgroundMusicType::Boss);
    if (Prestige || CurrentWave->IsBossKilled) return;
    const Sample& sample = *CurrentWave->BossSample;
    Enemy* boss = TakeEnemy(sample);
    if (!boss) return;
    boss->CurrentEnemyClass = EnemyClass::Boss;
    boss->Go(MapManager::Instance->GetStartWayPoint(RowPosition::Center), RowPosition::Center,
             Reducer(GlobalMetaType::BossSpeedReducer) * (sample.SampleSpeed * SpeedUnit));
    EnemyCatalogManager::Instance->NewEnemySent(boss);
    StageUI::Instance->OnFillBossHealthBar();
}

void WaveManager::BossLoopComplete() {
    if (StopEnemyActions) return;
    CallLater("ShowBossCall", BossCallDelay, [this] {
        StageUI::Instance->ShowBossCallButton();
        CreateFromSample();
    });
}

void WaveManager::OnCallBossBack() {
    if (StopEnemyActions || !IsCurrentWaveBossWave()) return;
    CancelPendingSpawns();
    KillAllEnemiesAndDontDropGold();
    SendBoss();
}

}  // namespace VarnikTowerDefence
