#pragma once

#include "towers/projectiles/Projectile.h"

namespace VarnikTowerDefence {

class ArrowProjectile : public Projectile {
public:
    void FireProjectile() override;
};

// Slows its target.
class IceProjectile : public ArrowProjectile {
public:
    void EndAttack() override;
};

// Makes its target take more damage for a while.
class CurseProjectile : public ArrowProjectile {
public:
    void EndAttack() override;

    float CurseTime = 3;
    double CurseFactor = 1.5;
};

// Sends its target back along the road.
class TeleportProjectile : public ArrowProjectile {
public:
    void EndAttack() override;
};

class CannonProjectile : public Projectile {
public:
    void FireProjectile() override;
};

// Poisons everything in its zone.
class PoisonProjectile : public CannonProjectile {
public:
    void ApplyZoneEffect(Enemy* targetEnemy) override;
};

class RocketProjectile : public Projectile {
public:
    void FireProjectile() override;
};

}  // namespace VarnikTowerDefence
