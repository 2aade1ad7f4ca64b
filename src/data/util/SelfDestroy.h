#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Gives its object back to the pool after a while.
class SelfDestroy : public Component {
public:
    explicit SelfDestroy(float lifeTime) : LifeTime(lifeTime) {}
    void DestroyObject();

    void OnEnabled() override;
    // A call left over from this use would cut the next one short.
    void OnDisabled() override { CancelCalls(); }

    float LifeTime;
};

}  // namespace VarnikTowerDefence
