// What attacks do to an enemy.
#include "battle/CoreGameController.h"
#include "battle/enemies/EffectManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/HealthBar.h"
#include "battle/waves/WaveManager.h"
#include "data/AudioManager.h"
#include "data/util/Extensions.h"
#include "data/util/PoolManager.h"
#include "hud/stage/StageUI.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "towers/support/SupportSystemManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

namespace {

// In seconds, for each enemy by itself: one finger can hit the same enemy about six times a
// second.
constexpr double SwipeDamageTimeInterval = 0.15;
constexpr float FrozenSpeedFactor = 0.35f;
constexpr float PoisonTickSeconds = 1;
constexpr float TeleportDistance = 3;

void PlayDeathSound(EnemyRace race, bool isBoss) {
    switch (race) {
        case EnemyRace::Goblin: return AudioManager::Instance->PlayGoblinDeathSfx(isBoss, 1);
        case EnemyRace::Undead: return AudioManager::Instance->PlayUndeadDeathSfx(isBoss, 1);
        case EnemyRace::Robot: return AudioManager::Instance->PlayRobotDeathSfx(isBoss, 1);
    }
}

}  // namespace

// Swipes and poison ticks come through here too, so a curse strengthens them as well. With a ratio
// of 1.5, a hit of 40 takes 60 health, and the popup shows 60.
void Enemy::TakeDamage(double damage, DamageType damageType) {
    if (!IsActive) return;
    const double dealt = curseDamageRatio * damage;
    // This may go below zero. The bar clamps its share, so -40 of 100 shows as empty.
    Health -= dealt;
    CurrentHealthBar->UpdateHealthBar(Health);

    const bool isBoss = CurrentEnemyClass == EnemyClass::Boss;
    const bool keepsStyle = damageType == DamageType::ZoneTarget || damageType == DamageType::Detonate;
    // The style only picks the look of the popup and the sparks; the damage is settled above. Zone
    // and detonation hits keep their own style even under a curse.
    const DamageType style = curseDamageRatio > 1 && !keepsStyle ? DamageType::Cursed : damageType;
    if (isBoss) StageUI::Instance->UpdateBossHealth(Health);
    WorldSpacePopUpManager::Instance->CreateDamageUnitPopup(Extensions::ToStringNotation(dealt), style,
                                                            popupTransform->Position().XY());
    // Exactly zero health is death, not a flinch.
    if (Health > 0) return Flinch(style);
    StartDying();
    PlayDeathSound(Race, isBoss);
}

void Enemy::TakeSwipeDamage() {
    // LastSwipeDamageTime lies ahead of the last hit: one at 10.00 sets 10.15, and a swipe at
    // 10.15 itself is still ignored.
    if (!IsActive || Time::Now() <= LastSwipeDamageTime) return;
    LastSwipeDamageTime = Time::Now() + SwipeDamageTimeInterval;
    CoreGameController::Instance->OnSwipeHit();
    // Asked only after the check above, so ignored swipes don't count as completed slashes.
    const SlashInfo slash = SupportSystemManager::Instance->OnSlashActionCompleted();
    TakeDamage(slash.SlashDamage, DamageType::Slash);
    AudioManager::Instance->PlaySwipeHitSfx(1);
    if (!slash.IsAttributeAvailable) return;

    switch (slash.SupportAttributeType) {
        case SupportType::Freeze: return SetSlowDownTime(slash.AttributeDuration, FrozenSpeedFactor);
        case SupportType::Poison: return PoisonEnemy(slash.AttributeDamage, slash.AttributeDuration);
        case SupportType::Gold:
            // The bonus is a share of the enemy's worth: a profit of 20 with a coefficient of 0.5
            // drops 10.
            return CollectableGoldManager::Instance->DropGold(ProfitValue * slash.AttributeCoeff,
                                                              popupTransform->Position().XY());
        default: return;
    }
}

void Enemy::SetSlowDownTime(float value, float speedFactor) {
    // The first slow-down wins. While one runs, a longer or stronger one is dropped, not added or
    // merged.
    if (SlowDownTime > 0) return;
    SlowDownTime = value;
    SpeedFactor = speedFactor;
}

void Enemy::PoisonEnemy(double poisonDamage, float poisonTime) {
    if (!IsActive || canNotBePoisoned) return;
    PoisonEffect = EffectManager::Instance->GetEnemyPoisonParticle(popupTransform);
    // The routine reads both values, so they are set before it starts.
    PoisonDamageRatio = poisonDamage;
    PoisonedTimer = poisonTime;
    StartRoutine(PoisonRoutine());
}

// Bites at once and then after each second of waiting, as long as the timer is above zero. While
// the enemy keeps walking, 2.5 seconds of poison at 5 damage bite at about 0, 1 and 2 seconds, 15
// in all before any curse.
Routine Enemy::PoisonRoutine() {
    canNotBePoisoned = true;
    while (PoisonedTimer > 0) {
        TakeDamage(PoisonDamageRatio, DamageType::Poison);
        // The poison doesn't run out during a pause, so it mustn't bite then either.
        for (float waited = 0; waited < PoisonTickSeconds;) {
            co_await NextFrame();
            if (!WaveManager::Instance->IsGamePaused) waited += Time::Delta();
        }
    }
    // Cleared only after the last wait, so new poison can be refused for up to a second after the
    // timer has run out.
    canNotBePoisoned = false;
    // The handle is emptied as the effect goes back to the pool, so this enemy no longer holds
    // something that may be handed out again.
    if (PoisonEffect)
        PoolManagerExtensions::Recycle(std::exchange(PoisonEffect, nullptr));
    else
        Log::Info(fmt::format("poison effect can not be found : {}", PoisonedTimer));
}

void Enemy::CurseEnemy(double ratio, float curseTime) {
    // A running curse is neither renewed nor replaced.
    if (!IsActive || IsCursed()) return;
    // That of a curse which ran out in this very step is still there.
    if (!CurseEffect) CurseEffect = EffectManager::Instance->GetEnemyCurseParticle(popupTransform);
    curseDamageRatio = ratio;
    CursedTimer = curseTime;
}

void Enemy::TeleportEnemy() {
    if (!IsActive || HitByTeleportTower) return;
    // Must come before the move, to mark the place it leaves.
    EffectManager::Instance->GetEnemyTeleportSpawnParticle(&Object());
    StartRoutine(TeleportRoutine());
    // The search starts at the waypoint before the current target, so the distance is measured
    // back along the path.
    const DisplacementInfo back = MapManager::GetWayPointByDisplacement(TargetWaypoint->PreviousWayPoint,
                                                                        Object().Position().XY(), TeleportDistance);
    Object().MoveTo(back.TargetPosition);
    // Without a new target it would cut straight across to the waypoint it was heading for before
    // the jump.
    TargetWaypoint = back.TargetWaypoint->NextWaypoint;
    HitByTeleportTower = true;
}

Routine Enemy::TeleportRoutine() {
    // Only the look is hidden, for a quarter of a second in all. The health bar and the colliders
    // hang on the root and stay.
    mLook->Hide();
    co_await GameSeconds(0.15f);
    // The enemy has been moved by now, so this second effect marks the place of arrival.
    EffectManager::Instance->GetEnemyTeleportSpawnParticle(&Object());
    co_await GameSeconds(0.1f);
    mLook->Show();
}

}  // namespace VarnikTowerDefence
