#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A dragon on the battle land. It flies in when it is shown, and burns the enemies' lair while "prestige" is set.
class DragonFigure : public Component {
public:
    explicit DragonFigure(DragonType type) : mType(type) {}

    void Face(Vec2 lair);

    void Build() override;

    Handle<Animator> Motion;
    Handle<GameObject> Mouth;

private:
    void BuildFire();
    void PoseArrival(float share);
    void PoseAttack(float seconds);
    void SetFiring(bool firing);

    DragonType mType;
    Vec2 mLair;
    Handle<GameObject> mTurned, mBlaze;
    Handle<Figure> mBody;
    Handle<SpriteRenderer> mShadow;
    Handle<Particles> mDust;
    std::vector<Handle<Particles>> mBreath, mFlames;
    bool mIsFiring = false;
};

}  // namespace VarnikTowerDefence
