/*
 * Flies a coin along a straight or a bent path while its size changes. Fly sets the picture and
 * the callback, then starts one of two routines, which both move the coin through Travel and
 * destroy it afterwards. They end differently: a direct coin runs the callback, while a scattered
 * one triggers the animator and, for a gem, plays a sound.
 */
#include "hud/flights/SimpleFlyingCoin.h"

#include "data/AudioManager.h"
#include "engine/ui/Image.h"
#include "hud/flights/Flight.h"

namespace VarnikTowerDefence {

void SimpleFlyingCoin::Build() {
    CoinImage = Flight::MakePiece(Object(), 52, 52);
    mAnimator = Flight::Spin(*CoinImage);
}

void SimpleFlyingCoin::SetCoinSprite(CurrencyType ct) {
    // The order must match the values of CurrencyType, which index the array.
    const Sprite sprites[] = {GoldSprite, OrbSprite, GemSprite, CopperSprite};
    if (IsMember(ct)) CoinImage->Picture = sprites[static_cast<int>(ct)];
}

void SimpleFlyingCoin::Fly(FlyAnimType flyAnimType, FlyToType flyType, CurrencyType ct, Vec2 startPos, Vec2 targetPos,
                           FlyCallback onFlyCompleted, Animator* scaleAnimator) {
    SetCoinSprite(ct);
    mFlyType = flyType;
    mOnFlyCompeleted = std::move(onFlyCompleted);
    StartRoutine(flyAnimType == FlyAnimType::Direct ? DirectFly(startPos, targetPos)
                                                    : ScatterFly(ct, startPos, targetPos, scaleAnimator));
}

Routine SimpleFlyingCoin::Travel(std::function<Vec2(float)> place, float speed) {
    // A coin launched at scale 1 has 1.25 here; ScaleCurve then adds 0.2 at timer 0.4, which makes
    // the goal 1.45.
    const float swollen = Object().LocalScale.X * 1.25f;
    for (float timer = 0; timer < 1; timer += Time::RealDelta() * speed) {
        Object().MoveTo(place(timer));
        // Each frame blends from the scale reached so far, not from the one at launch.
        Object().SetScale(Blend(Object().LocalScale.X, swollen + ScaleCurve.Evaluate(timer), timer));
        co_await EndOfFrame();
    }
}

Routine SimpleFlyingCoin::DirectFly(Vec2 start, Vec2 target) {
    co_await Travel([=, this](float timer) { return Blend(start, target, AnimCurve.Evaluate(timer)); }, FlySpeed);
    Object().Destroy();
    if (mOnFlyCompeleted) mOnFlyCompeleted(mFlyType);
}

// The animator is held by handle, as it may be gone by the time the coin lands.
Routine SimpleFlyingCoin::ScatterFly(CurrencyType ct, Vec2 start, Vec2 target, Handle<Animator> scaleAnimator) {
    const float speed = DecorRandom().Range(MinScatterFlySpeed, MaxScatterFlySpeed);
    const Vec2 control = start + DecorRandom().InsideUnitSphere().XY() * MaxScatterRadius;
    co_await Travel(
        [=, this](float timer) { return Flight::Arc(start, control, target, ScatterFlyAnimCurve.Evaluate(timer)); },
        speed);
    Object().Destroy();
    if (scaleAnimator) scaleAnimator->SetTrigger("Scale");
    if (ct == CurrencyType::Gem) AudioManager::Instance->PlayCollectGemSfx(1);
}

}  // namespace VarnikTowerDefence
