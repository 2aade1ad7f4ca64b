#pragma once

#include "towers/items/InGameItem.h"

namespace VarnikTowerDefence {

// Explodes under the first enemy that steps on it, or after a minute.
class MineItem : public InGameItem {
public:
    static constexpr float MaxDuration = 60, ExplosionRadius = 1.1f, TriggerRadius = 0.2f;
    static constexpr double MaxDamage = 200;

    void StartAction() override;
    bool CheckTrigger() const;
    void Detonate();
    Routine UpdateRoutine();

    void Build() override;

    Template MineExplosionTemplate;

private:
    bool mIsAlive = false;
    Vec2 mCenter;
};

}  // namespace VarnikTowerDefence
