#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A package under balloons. Swipes pop them one by one, and with the last it falls.
class FlyingReward : public Component {
public:
    void Init(Vec2 endPosition, Vec2 startposition, CurrencyType rewardType);
    void Fly();
    void TakeHit();
    void EndFlyWithDrop() { EndFly(true); }
    void EndFly(bool isHit);

    void Build() override;
    void OnFrame() override;

    bool IsFlying = false;
    // World units a real second.
    float Speed = 0.75f;
    Vec2 StartPoisiton, EndPosition, direction;
    std::vector<Handle<GameObject>> Balloons;
    int BalloonHealth = 2, CurrentHealth = 0, NextBoomHealth = 0, NextBallonBoomedIndex = 0;
    Template BallonParticle;

private:
    Handle<Animator> mPackage;
    bool mIsDown = false;
};

}  // namespace VarnikTowerDefence
