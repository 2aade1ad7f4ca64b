#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Enemy;

// An attacker that belongs to no tower. The game has none.
class IAttack {
public:
    virtual float AttackDamage() const = 0;
    virtual void SetAttackDamage(float damage) = 0;
    virtual float AttackRange() const = 0;
    virtual void SetAttackRange(float range) = 0;
    virtual float AttackAreaRadius() const = 0;
    virtual void SetAttackAreaRadius(float radius) = 0;
    virtual float AttackRate() const = 0;
    virtual void SetAttackRate(float rate) = 0;
    virtual void Attack() = 0;

protected:
    ~IAttack() = default;
};

// Where such attackers would send their attacks, which therefore have no effect.
class AttackSystem : public Component {
public:
    static inline Handle<AttackSystem> Instance;

    void AttackSingleTarget(Enemy* /*target*/, Vec2 /*origin*/, float /*projectileSpeed*/, float /*zoneRadius*/ = 0) {}
    void AttackTargetZone(Vec2 /*origin*/, Vec2 /*targetPosition*/, float /*zoneRadius*/, float /*projectileSpeed*/) {}

    void OnCreated() override { Instance = this; }
};

}  // namespace VarnikTowerDefence
