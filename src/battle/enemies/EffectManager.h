#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Hands out the enemies' pooled effects.
class EffectManager : public Component {
public:
    static inline Handle<EffectManager> Instance;

    // These two follow their parent until the caller recycles them.
    GameObject* GetEnemyPoisonParticle(GameObject* parent) const;
    GameObject* GetEnemyCurseParticle(GameObject* parent) const;
    // These two play where `at` is now, and recycle themselves.
    GameObject* GetEnemyDeadParticle(const GameObject* at) const;
    GameObject* GetEnemyTeleportSpawnParticle(const GameObject* at) const;

    void Build() override;
    void OnCreated() override { Instance = this; }

    Template EnemyPoisonedPartilceTemplate, EnemyCursedPartilceTemplate;
    Template EnemyDieParticleTemplate, EnemyTeleportSpwanParticleTemplate;
};

}  // namespace VarnikTowerDefence
