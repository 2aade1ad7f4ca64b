#pragma once

#include "battle/waves/waveMeta.h"
#include "data/Game.h"

namespace VarnikTowerDefence {

// Turns a wave's number into its description. It seeds SharedRandom with that number, so a wave is always the same.
class waveGenerator : public Component {
public:
    static inline Handle<waveGenerator> current;

    void Init();
    waveMeta generateWave(int waveNumber);
    waveMeta _generateWave(int waveNumber);

    void OnCreated() override { current = this; }

    // Of the last wave: every variant that was allowed, and those that suited its pressure and weren't sent.
    std::vector<metaEnemy> enemyList, useableEnemiesList;
    int bossLevel = 1, maxLevel = 0, maxTime = 1;
    double hpsMultiplier = 1;
    int count = 0, totalcount = 0;

private:
    struct Walker {
        metaEnemy Base;
        int MinLevel = 0;
    };
    struct Boss {
        int Id = 0;
        double MinLevel = 0, MaxLevel = 0, Speed = 0;
    };

    void ListCandidates(int waveNumber);
    void ListUsable(double pressure);
    void AddParts(waveMeta& wave);
    void AddBoss(waveMeta& wave, int level) const;
    static void MaybeAddChestCarrier(waveMeta& wave);

    std::vector<Walker> mWalkers;
    std::vector<Boss> mBosses;
};

}  // namespace VarnikTowerDefence
