/*
 * Steps through a stage's waves: a won wave raises the index up to the boss wave, and winning that
 * one marks the stage cleared with the index unchanged.
 */
#include "battle/Stage.h"

#include <algorithm>

namespace VarnikTowerDefence {

Stage::Stage(int stageIndex, int currentWaveIndex, int bossWaveIndex)
    : OnBossWave(currentWaveIndex >= bossWaveIndex),
      StageIndex(stageIndex),
      WaveIndex(std::min(currentWaveIndex, bossWaveIndex)),
      BossWaveIndex(bossWaveIndex) {}

void Stage::StageWaveSucceed() {
    if (OnBossWave) {
        StageCleared = true;
        return;
    }
    ++WaveIndex;
    // With a boss wave of 5, winning wave 3 sets this, and winning wave 4 sets OnBossWave.
    if (WaveIndex + 1 == BossWaveIndex) IsLastWaveBeforeBoss = true;
    OnBossWave = WaveIndex == BossWaveIndex;
}

}  // namespace VarnikTowerDefence
