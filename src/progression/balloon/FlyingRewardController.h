#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class FlyingReward;

// Sends a balloon across the battle from time to time, until enough have been shot down for one sitting.
class FlyingRewardController : public Component {
public:
    static inline Handle<FlyingRewardController> Instance;

    void AutoInit();
    void SpawnFlyingReward();
    void OnFlyEnd(bool isHit);
    void OnSessionPaused() { mSessionFlyCount = 0; }
    void ChangeStartEndPositions(Vec3 start, Vec3 end);
    void KillFlyingReward();

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    Template FlyingRewardPrefab;
    Handle<FlyingReward> CurrentFlyinReward;
    Vec2 StartPoint, EndPoint;
    CurrencyType CurrentCurrencyType = CurrencyType::Gold;
    // Game seconds.
    float firstInterval = 0, otherInterval = 0;
    int minStage = 0;

private:
    void Schedule(float firstDelay);

    int mSessionFlyCount = 0, mSessionFlyCountCap = 0;
};

}  // namespace VarnikTowerDefence
