#pragma once

#include "data/Game.h"
#include "engine/scene/Animator.h"

namespace VarnikTowerDefence {

// Names the moving pieces of a tower's look.
class TowerVisual : public Component {
public:
    Animator* GetAnimator() { return anim = Object().GetInChildren<Animator>(); }

    Handle<GameObject> PivotPoint, ProjectilePos;
    Handle<Animator> anim, MainAnimator, SecondaryAnimator;
    bool HasSecondaryAnimator = false, HasCharacter = false;
};

}  // namespace VarnikTowerDefence
