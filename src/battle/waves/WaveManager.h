#pragma once

#include "battle/waves/Wave.h"
#include "data/Game.h"

namespace VarnikTowerDefence {

class Enemy;
struct Stage;
struct waveMeta;

// Loop repeats a wave's groups, and enemies that get through are gone. OneShot sends each group once, and walkers that
// get through come round again.
enum class WaveFlowScheme { Loop, OneShot };

struct EnemyTemplate {
    int EnemyType = 0;
    Template Recipe;
};

// Runs the current wave: sends its enemies, walks them along their rows, and counts kills until it is cleared.
class WaveManager : public Component {
public:
    static inline Handle<WaveManager> Instance;

    void Init();
    void BuildWave(const Stage& stage);
    void PauseWave();
    void UnPauseWave();
    void OnCallBossBack();

    // Both stop the wave without winning it.
    void ClearCurrentWaveAndStop();
    void ClearCurrentWaveNoGold();
    void KillAllEnemies();
    void KillAllEnemiesAndDontDropGold();
    void RemoveAllEnemies();
    // The enemies flee from the dragon, and no more come.
    void Run() { Prestige = true; }
    void PrestigeKillAll() { KillAllEnemiesAndDontDropGold(); }

    // A kill changes this list: copy it before dealing damage.
    const std::vector<Handle<Enemy>>& GetCurrentEnemies() const { return TempEnemies; }
    bool IsEnemyValid(const Enemy* enemy) const;
    bool IsCurrentWaveBossWave() const { return CurrentWave && CurrentWave->IsBossWave; }
    double GetEnemyHealth(int enemyID) const;
    double GetCurrentSwipeDamage() const;
    double GetWaveGoldBagValue();
    double GetEnemyHealthReducer() const { return CurrentEnemyHealthReducer; }
    void UpgradeEnemyHealthReducerCoeff();

    // For the enemies.
    void StopEnemyMovement(const Enemy* enemy);
    void RemoveEnemy(Enemy* enemy);
    void SetEnemyConditions(int enemyType, Vec3 position);
    void SetBossAsKilled();
    void BossLoopComplete();
    bool CanDropChest() const;

    void OnCreated() override { Instance = this; }
    void OnFrame() override;

    WaveFlowScheme CurrentWaveFlowScheme = WaveFlowScheme::Loop;
    WaveFlowScheme GamePlayWaveFlowScheme = WaveFlowScheme::OneShot, TutorialWaveFlowScheme = WaveFlowScheme::Loop;
    bool IsGamePaused = false, EnemyCreateCyleIsTriggerdInPause = false;
    std::vector<EnemyTemplate> EnemyTemplates;
    // The live enemies, oldest first.
    std::vector<Handle<Enemy>> TempEnemies;
    int bossLevelEnemyLimit = 0;
    Template EnemySoulTemplate;
    std::optional<Wave> CurrentWave;
    double CurrentWaveGold = 0;
    int WavePerStage = 0;
    // From the end of a wave to the start of the next.
    bool StopEnemyActions = false;
    double CurrentSwipeDamage = 0.1f;
    double CurrentEnemyHealthReducer = 1;
    double initialGoldBagValue = 0;
    // True for a boss.
    Event<bool> OnEnemyKilled;
    bool Prestige = false;

private:
    static Wave MakeWave(const waveMeta& meta, int stageIndex);
    void CreateFromSample();
    void SendFromSample(Sample& sample);
    void CreateEnemy(Sample& sample, RowPosition row);
    void SendBoss();
    Enemy* TakeEnemy(const Sample& sample);
    void StepEnemy(Enemy& enemy);
    void CheckWaveCompleted();
    void ClearWave();
    void CancelPendingSpawns();
    void StopWave();
    std::vector<Enemy*> NewestFirst() const;

    std::size_t mCurrentSample = 0;
    // The last that was used, which stands in for a kind without one.
    Template mTargetTemplate;
};

}  // namespace VarnikTowerDefence
