#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

using FlyCallback = std::function<void(FlyToType)>;

// A card's picture on its way to an icon; it destroys itself on arrival.
class FlyingCard : public Component {
public:
    void Fly(FlyToType flyType, Sprite cardSprite, Vec2 startPos, Vec2 targetPos, FlyCallback onFlyCompleted);
    void Build() override;

    Handle<Image> CardImage;
    Curve AnimCurve = Ease::InOutCubic;
    float FlySpeed = 1.3f;

private:
    Routine FlyRoutine(Vec2 start, Vec2 target);

    FlyCallback mOnFlyCompeleted;
    FlyToType mFlyType = FlyToType::Free;
};

}  // namespace VarnikTowerDefence
