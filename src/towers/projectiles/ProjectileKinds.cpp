/*
 * Gives each kind of shot its mover and its effect on the enemy. Effects on the target alone
 * follow the hit in EndAttack, and poison goes to each enemy found in the zone.
 */
#include "towers/projectiles/ProjectileKinds.h"
#include "battle/enemies/Enemy.h"

namespace VarnikTowerDefence {

void ArrowProjectile::FireProjectile() {
    OnFireAction();
    StartRoutine(LinearMove());
}

// The damage is dealt by now, and the base call has recycled the shot. The slowdown then reads
// fields that the recycling leaves in place.
void IceProjectile::EndAttack() {
    Projectile::EndAttack();
    if (TargetEnemy) TargetEnemy->SetSlowDownTime(SkillTimer, SkillEffectFactor);
}

void CurseProjectile::EndAttack() {
    Projectile::EndAttack();
    if (TargetEnemy) TargetEnemy->CurseEnemy(CurseFactor, CurseTime);
}

void TeleportProjectile::EndAttack() {
    Projectile::EndAttack();
    if (TargetEnemy) TargetEnemy->TeleportEnemy();
}

void CannonProjectile::FireProjectile() {
    OnFireAction();
    StartRoutine(TrajectoryLockTargetMove());
}

void PoisonProjectile::ApplyZoneEffect(Enemy* targetEnemy) {
    targetEnemy->PoisonEnemy(SkillDamage, SkillTimer);
}

void RocketProjectile::FireProjectile() {
    OnFireAction();
    StartRoutine(TrajectoryQuickLookTargetMove());
}

}  // namespace VarnikTowerDefence
