/*
 * Carries a pooled shot from its launch to its hit and back to the pool. SetProjectile fills the
 * state and calls FireProjectile, where a kind starts its mover; the mover ends in Attack, which
 * deals the damage and calls EndAttack for the effect and the return. Kinds hook in by overriding
 * FireProjectile, EndAttack or ApplyZoneEffect.
 */
#include "towers/projectiles/Projectile.h"
#include "battle/enemies/Enemy.h"
#include "data/AudioManager.h"
#include "data/util/CameraShake.h"
#include "data/util/PoolManager.h"
#include "engine/draw/Particles.h"
#include "towers/FieldLayer.h"

namespace VarnikTowerDefence {
namespace {

// Even the rim of a blast deals this share.
constexpr float LeastZoneShare = 0.8f;

}  // namespace

void Projectile::SetProjectile(TowerType projectileTowerType, AttackType attackType, Enemy* targetEnemy,
                               Vec3 enemyDetectPosition, double damage, const GameObject* launchPoint, float skillTimer,
                               double skillDamage, float skillEffectFactor) {
    ProjectileTowerType = projectileTowerType;
    CurrentAttackType = attackType;
    TargetEnemy = targetEnemy;
    // Without a target the shot flies to the place where the enemy was detected.
    LastKnownTargetPosition = (targetEnemy ? targetEnemy->Object().Position() : enemyDetectPosition).XY();
    mFollowing = true;
    // The mark is only noted here, so that OnDisabled knows to take it back.
    mTargetIsMarked = targetEnemy && targetEnemy->IsEnemyGoingToDie;
    Damage = damage;
    SkillTimer = skillTimer;
    SkillDamage = skillDamage;
    SkillEffectFactor = skillEffectFactor;
    Object().SetPosition(launchPoint->Position().XY());
    // The last flight may have left the picture off its centre.
    if (ProjectileSprite) ProjectileSprite->LocalPosition = {};
    // Cleared after the move, or the trail would run from the old place to the launch point.
    if (CurrentTrailRenderer) CurrentTrailRenderer->Clear();
    // Comes last, as the movers read the fields set above.
    FireProjectile();
}

// Gives the target free for other towers again, however the flight ended. The exchange makes this
// happen once for each launch.
void Projectile::OnDisabled() {
    if (std::exchange(mTargetIsMarked, false) && TargetEnemy && TargetEnemy->IsActive)
        TargetEnemy->IsEnemyGoingToDie = false;
}

void Projectile::Show(const Template& effect) const {
    if (effect)
        PoolManager::Create(effect)->SetPosition(ProjectileSprite ? ProjectileSprite->Position() : Object().Position());
}

void Projectile::OnFireAction() {
    Show(FireParticle);
}

void Projectile::OnFollowAction() {
    Show(FollowParticle);
}

void Projectile::OnHitAction() {
    Show(HitPartilce);
}

void Projectile::Attack() {
    if (CurrentAttackType == AttackType::Zone)
        ZoneTargetAttack();
    else
        SingleTargetAttack();
    EndAttack();
}

void Projectile::EndAttack() {
    OnHitAction();
    DestroyProjectile();
}

void Projectile::DestroyProjectile() {
    PoolManager::RecycleObject(&Object());
}

void Projectile::SingleTargetAttack() {
    // A shot that lands without its target does no damage and makes no sound, but Attack still
    // ends it with the hit effect.
    if (!TargetEnemy || !TargetEnemy->IsActive) return;
    TargetEnemy->TakeDamage(Damage, DamageType::Normal);
    PlaySingleAttackHitSfx();
}

void Projectile::ZoneTargetAttack() {
    const float radius = EffectedZoneDiameter / 2;
    for (const Collider* collider : Overlap::Circle(Position(), radius, FieldLayer::EnemyMask)) {
        Enemy* enemy = collider ? collider->Object().GetInParents<Enemy>() : nullptr;
        if (!enemy) continue;
        const float distance = Distance(enemy->Object().Position().XY(), Position());
        // The target takes full damage, and others lose some with distance, down to the floor.
        // With a radius of 0.375, an enemy at 0.0375 takes 0.9, while one at 0.3 would get 0.2 and
        // is raised to 0.8. The floor also covers an enemy whose centre lies outside the circle,
        // where the term is negative.
        const float share = enemy == TargetEnemy ? 1 : std::max(LeastZoneShare, (radius - distance) / radius);
        enemy->TakeDamage(Damage * share, DamageType::ZoneTarget);
        ApplyZoneEffect(enemy);
    }
    PlayZoneAttackHitSfx();
}

void Projectile::PlaySingleAttackHitSfx() const {
    AudioManager::Instance->PlayArrowHitSfx(1);
}

void Projectile::PlayZoneAttackHitSfx() const {
    AudioManager& audio = *AudioManager::Instance;
    // The cases that return skip the camera shake; those that break go on to it.
    switch (ProjectileTowerType) {
        case TowerType::curse: return audio.PlayCurseHitSfx(1);
        case TowerType::teleport: return audio.PlayTeleportHitSfx(1);
        case TowerType::cannon: audio.PlayCannonHitSfx(1); break;
        case TowerType::poison: audio.PlayPoisonHitSfx(1); break;
        case TowerType::rocket: audio.PlayRocketHitSfx(1); break;
        default: return;
    }
    CameraShake::Instance->ShakeIt(0.05f, 0.25f, ShakeType::Vertical, 0);
}

}  // namespace VarnikTowerDefence
