#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A number that floats up from where damage was dealt, or gold won or lost.
class UnitPopUp : public Component {
public:
    explicit UnitPopUp(float textSize) : mTextSize(textSize) {}

    void InitGoldPopUp(int sign, const std::string& text, Vec2 position, bool showSign);
    void InitDamagePopUp(const std::string& text, DamageType damageType, Vec2 position);
    void AutoInactive() { Object().Hide(); }

    void Build() override;

    Handle<TextRenderer> Number;

private:
    void Show(const std::string& text, Color color, Vec2 position, float seconds);
    void Pose(float share);

    float mTextSize;
    // How far it strays, so that numbers from one enemy don't cover each other.
    Vec2 mDrift;
    Handle<Animator> mAnimator;
};

}  // namespace VarnikTowerDefence
