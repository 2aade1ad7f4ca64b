/*
 * Sends a coin along a randomly bent curve and, once it has arrived, destroys it and reports the
 * amount it carried.
 */
#include "hud/flights/FlyingCoin.h"

#include "engine/ui/Image.h"
#include "hud/flights/Flight.h"

namespace VarnikTowerDefence {

void FlyingCoin::Build() {
    Image* coin = Flight::MakePiece(Object(), 56, 56);
    coin->Picture = "icons/gold";
    mAnimator = Flight::Spin(*coin);
}

void FlyingCoin::Fly(double amount, Vec2 startPos, Vec2 targetPos, std::function<void(double)> onFlyCompleted,
                     float MaxRandomRadius, float flySpeed, const Curve& animCurve) {
    mAmount = amount;
    mOnFlyCompleted = std::move(onFlyCompleted);
    const Vec2 control = startPos + SharedRandom().InsideUnitSphere().XY() * MaxRandomRadius;
    StartRoutine(FlyRoutine(startPos, control, targetPos, flySpeed, animCurve));
}

// The curve is taken by value, as the routine runs on after Fly has returned and a reference could
// dangle.
Routine FlyingCoin::FlyRoutine(Vec2 start, Vec2 control, Vec2 target, float speed, Curve curve) {
    // The eased t ends the flight: a curve that reaches 1 at 0.6 lands the coin at that timer
    // value.
    for (float t = 0, timer = 0; t < 1; timer += Time::RealDelta() * speed) {
        t = curve.Evaluate(timer);
        Object().MoveTo(Flight::Arc(start, control, target, t));
        co_await EndOfFrame();
    }
    Object().Destroy();
    mOnFlyCompleted(mAmount);
}

}  // namespace VarnikTowerDefence
