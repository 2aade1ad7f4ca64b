#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A figure on a tower that takes no part in the fight.
class TowerCharacter : public Component {
public:
    void Attack() {}
    void Idle() {}

    Handle<Animator> MainAnimator;
};

}  // namespace VarnikTowerDefence
