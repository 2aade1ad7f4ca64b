/*
 * Declares a decorative coin that takes a straight or a scattered path, as chosen in each call of
 * Fly.
 */
#pragma once

#include "data/Game.h"
#include "hud/flights/FlyingCard.h"

namespace VarnikTowerDefence {

// A coin that only decorates a reward; it destroys itself on arrival.
class SimpleFlyingCoin : public Component {
public:
    // The point that bends a scattered path lies at most this far from the start.
    static constexpr float MaxScatterRadius = 3;

    void Fly(FlyAnimType flyAnimType, FlyToType flyType, CurrencyType ct, Vec2 startPos, Vec2 targetPos,
             FlyCallback onFlyCompleted, Animator* scaleAnimator);
    void SetCoinSprite(CurrencyType ct);
    void Build() override;

    Handle<Image> CoinImage;
    Curve ScatterFlyAnimCurve = Ease::InOutQuad, AnimCurve = Ease::InOutCubic,
          ScaleCurve = {{0, 0}, {0.4f, 0.2f}, {1, -0.5f}};
    // A flight takes 1 / speed of real time: about 0.71 for a direct coin, and 0.91 to 1.54 for a
    // scattered one.
    float FlySpeed = 1.4f, MinScatterFlySpeed = 0.65f, MaxScatterFlySpeed = 1.1f;
    Sprite GemSprite = "icons/gem", CopperSprite = "icons/copper", GoldSprite = "icons/gold", OrbSprite = "icons/orb";

private:
    Routine DirectFly(Vec2 start, Vec2 target);
    Routine ScatterFly(CurrencyType ct, Vec2 start, Vec2 target, Handle<Animator> scaleAnimator);
    // Calls place with a timer that starts at 0 and stays below 1, and moves the coin to each
    // result.
    Routine Travel(std::function<Vec2(float)> place, float speed);

    FlyCallback mOnFlyCompeleted;
    FlyToType mFlyType = FlyToType::Free;
    Handle<Animator> mAnimator;
};

}  // namespace VarnikTowerDefence
