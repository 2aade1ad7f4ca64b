#pragma once

namespace VarnikTowerDefence {

// A position in the run. Stages and their waves count from 1, and a stage's last wave is its boss wave.
struct Stage {
    Stage(int stageIndex, int currentWaveIndex, int bossWaveIndex);

    void StageWaveSucceed();

    bool StageCleared = false, OnBossWave = false;
    // Set when a won wave leads to the wave before the boss; it then stays set.
    bool IsLastWaveBeforeBoss = false;
    int StageIndex, WaveIndex, BossWaveIndex;
};

}  // namespace VarnikTowerDefence
