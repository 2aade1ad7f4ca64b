#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A coin that carries its share of a payout, and hands it over as it lands.
class FlyingCoin : public Component {
public:
    void Fly(double amount, Vec2 startPos, Vec2 targetPos, std::function<void(double)> onFlyCompleted,
             float MaxRandomRadius, float flySpeed, const Curve& animCurve);
    void Build() override;

private:
    Routine FlyRoutine(Vec2 start, Vec2 control, Vec2 target, float speed, Curve curve);

    std::function<void(double)> mOnFlyCompleted;
    double mAmount = 0;
    Handle<Animator> mAnimator;
};

}  // namespace VarnikTowerDefence
