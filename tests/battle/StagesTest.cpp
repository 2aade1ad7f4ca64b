/*
 * Checks how StageController turns won waves into stages, which events it raises and what it
 * saves, on the rules alone. Levels count waves through all stages, five to a stage, so wave 3 of
 * stage 3 is level 13. The events are written into a string, which tests their order along with
 * their values.
 */
#include "battle/StageController.h"
#include "support/RulesTest.h"

namespace VarnikTowerDefence {
namespace {

using Stages = RulesTest;

TEST_F(Stages, WonWavesLeadToTheBossAndOnToTheNextStage) {
    StartRules();
    StageController& stages = *StageController::Instance;
    std::string heard;
    stages.OnStagePassed.Subscribe(&stages, [&](int stage, int level) {
        heard += fmt::format("stage {}/{}, saved {}; ", stage, level, Saved().StageDat.MaxWave);
    });
    stages.OnWavePassed.Subscribe(&stages,
                                  [&](int stage, int level) { heard += fmt::format("wave {}/{}; ", stage, level); });

    stages.Init(3, 3, 5);
    stages.OnStageWaveSucceed();
    EXPECT_TRUE(stages.CurrentStage.IsLastWaveBeforeBoss && !stages.CurrentStage.OnBossWave);
    stages.OnStageWaveSucceed();
    EXPECT_TRUE(stages.CurrentStage.OnBossWave);
    stages.OnStageWaveSucceed();
    // From level 13 two wins lead to 14 and to the boss at 15. Beating it raises the stage event
    // before the wave event, and by then 16 is already saved as the highest wave.
    EXPECT_EQ(heard, "wave 3/14; wave 3/15; stage 4/16, saved 16; wave 4/16; ");

    // A wave number past the fifth counts as the boss wave. Replaying stage 1 leaves the best
    // stage at 4.
    stages.Init(1, 9, 5);
    EXPECT_TRUE(stages.CurrentStage.OnBossWave);
    stages.OnStageWaveSucceed();
    EXPECT_EQ(Saved().StageDat.StageIndex, 2);
    EXPECT_EQ(stages.MaxStage(), 4);
}

// With wave:maxLevel at 23 the last stage is the fourth, as the fifth's boss would be past it.
TEST_F(Stages, TheLastStageBeginsAgainAfterItsBossAndNoJumpLeadsPastIt) {
    Tune("wave:maxLevel", "23");
    // The two prestige settings are put at stage 4 as well, so that neither asks for a stage past
    // the last.
    Tune("map:Prestige:passStage", "4");
    Tune("global:minPrestigeStage", "4");
    StartRules();
    StageController& stages = *StageController::Instance;
    std::string heard;
    stages.OnStagePassed.Subscribe(&stages,
                                   [&](int stage, int level) { heard += fmt::format("stage {}/{}; ", stage, level); });

    // Level 19 leads to the boss at 20, and its fall back to level 16. The highest wave saved
    // stays 20.
    stages.Init(4, 4, 5);
    stages.OnStageWaveSucceed();
    stages.OnStageWaveSucceed();
    EXPECT_EQ(heard, "stage 4/16; ");
    EXPECT_EQ(std::pair(stages.StageIndex(), stages.WaveIndex()), std::pair(4, 1));
    EXPECT_EQ(std::pair(Saved().StageDat.MaxStage, Saved().StageDat.MaxWave), std::pair(4, 20));

    for (const auto& [stage, wave] : {std::pair{5, 1}, {9, 3}}) {
        stages.Init(stage, wave, 5);
        EXPECT_EQ(std::pair(stages.StageIndex(), stages.WaveIndex()), std::pair(4, 1)) << stage;
    }
}

// Level 10 is wave 5 of stage 2; plain division by five would make it wave 0 of stage 3.
TEST_F(Stages, AMultipleOfFiveIsTheEarlierStagesBoss) {
    StartRules();
    for (const auto& [level, stage, wave] : {std::array{1, 1, 1}, {10, 2, 5}, {11, 3, 1}}) {
        std::pair<int, int> split;
        StageController::CalculateStageAndWave(level, split.first, split.second);
        EXPECT_EQ(split, std::pair(stage, wave));
    }
}

}  // namespace
}  // namespace VarnikTowerDefence
