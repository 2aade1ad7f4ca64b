#pragma once

#include "battle/Stage.h"
#include "data/Game.h"

namespace VarnikTowerDefence {

// Moves the run on wave by wave, and saves its position. The total level is the wave's number over all stages.
class StageController : public Component {
public:
    static inline Handle<StageController> Instance;

    void Init(int stageIndex, int waveIndex, int bossWaveIndex);
    // Also refreshes the stage bar.
    const Stage& GetStage() const;
    void OnStageWaveSucceed();
    void FireEvents() const;
    void InitStageUI() const;

    int StageIndex() const { return CurrentStage.StageIndex; }
    int GetCurrentStageIndex() const { return StageIndex(); }
    int WaveIndex() const { return CurrentStage.WaveIndex; }
    int TotalLevel() const { return CalculateTotalLevel(StageIndex(), WaveIndex()); }
    static int MaxStage();
    static int MaxWave();
    static int MaxStageCap(int stage) { return std::min(stage, MaxStage()); }
    static int CalculateTotalLevel(int stage, int wave);
    static void CalculateStageAndWave(int totalLevel, int& stage, int& wave);

    void OnCreated() override { Instance = this; }

    Stage CurrentStage{1, 1, 5};
    // With the new stage and total level. A won boss wave raises OnStagePassed first.
    Event<int, int> OnWavePassed, OnStagePassed;

private:
    void SetNextStage();
};

}  // namespace VarnikTowerDefence
