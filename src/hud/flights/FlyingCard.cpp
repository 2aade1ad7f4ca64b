/*
 * Flies a card's picture straight to its target while it shrinks, then destroys the object and
 * reports the arrival. Fly stores the callback before it starts the routine that uses it.
 */
#include "hud/flights/FlyingCard.h"

#include "engine/ui/Image.h"
#include "hud/flights/Flight.h"

namespace VarnikTowerDefence {

namespace {
constexpr float StartScale = 2, EndScale = 0.5f;
}

void FlyingCard::Build() {
    CardImage = Flight::MakePiece(Object(), 90, 100);
}

void FlyingCard::Fly(FlyToType flyType, Sprite cardSprite, Vec2 startPos, Vec2 targetPos, FlyCallback onFlyCompleted) {
    CardImage->Picture = cardSprite;
    mOnFlyCompeleted = std::move(onFlyCompleted);
    mFlyType = flyType;
    StartRoutine(FlyRoutine(startPos, targetPos));
}

Routine FlyingCard::FlyRoutine(Vec2 start, Vec2 target) {
    // The loop tests the eased t, not the timer, so the card spends one frame at the target before
    // it goes.
    for (float t = 0, timer = 0; t < 1; timer += Time::RealDelta() * FlySpeed) {
        t = AnimCurve.Evaluate(timer);
        Object().MoveTo(Blend(start, target, t));
        Object().SetScale(Blend(StartScale, EndScale, t));
        co_await EndOfFrame();
    }
    Object().Destroy();
    if (mOnFlyCompeleted) mOnFlyCompeleted(mFlyType);
}

}  // namespace VarnikTowerDefence
