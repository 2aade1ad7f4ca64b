#pragma once

#include <optional>
#include <vector>

namespace VarnikTowerDefence {

// A kill objective.
struct Condition {
    bool IsMet() const { return KilledEnemyCount >= EnemyAmount; }

    int EnemyType = 0;
    int EnemyAmount = 0;
    int KilledEnemyCount = 0;
};

// Enemies that set out together, in pairs.
struct Formation {
    int FormationCapacity = 1;
    int CurrentSentEnemies = 0;
    bool AnyEnemySent = false;
};

// A spawn group: equal formations of one kind.
struct Sample {
    void CountSentEnemy();

    bool IsSampleLooping = true;
    int EnemySampleType = 0;
    double EnemySampleHealh = 0;
    // In one pass.
    int EnemySampleAmount = 1;
    int SentEnemyCount = 0;
    // The formations' size.
    int FormationType = 1;
    // Seconds between formations.
    double TimeStep = 1;
    double SampleSpeed = 0;
    Formation CurrentFormation = {};
};

struct Wave {
    void AddCondition(int enemyType, int amount);
    bool AreConditionsMet() const;
    // Takes and gives positions in Samples. A group that is sent only once leaves the list, and sending starts over.
    std::size_t GetNextSample(std::size_t finished);

    // The stage that it belongs to.
    int WaveIndex = 0;
    bool IsBossWave = false, IsBossKilled = false;
    std::vector<Condition> Conditions;
    std::vector<Sample> Samples;
    std::optional<Sample> BossSample;
    bool WaveIsRestartedOneTime = false;
};

}  // namespace VarnikTowerDefence
