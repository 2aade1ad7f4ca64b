#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Flies from a killed enemy to its objective, which counts the kill only when it arrives.
class EnemySoul : public Component {
public:
    // Shares of the way a second.
    static constexpr float SoulSearchingSpeed = 1.35f;

    void Init(int enemyType, int killcount, bool completed, Vec3 spawnPos, int leftEnemyCount);

    void Build() override;
    void OnFrame() override;

private:
    Handle<SpriteRenderer> mIcon, mHalo;
    Handle<Trail> mTrail;
    Vec2 mSpawnPosition, mEndPosition;
    float mTimer = 0;
    int mEnemyType = 0, mKilledCount = 0, mLeftEnemyCount = 0;
    bool mIsFlying = false, mIsCompleted = false;
};

}  // namespace VarnikTowerDefence
