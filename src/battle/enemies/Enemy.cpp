// An enemy's way from the lair to its death or its theft.
#include "battle/enemies/Enemy.h"

#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/EffectManager.h"
#include "battle/enemies/HealthBar.h"
#include "battle/waves/WaveManager.h"
#include "data/AudioManager.h"
#include "data/balance/metaManager.h"
#include "data/util/PoolManager.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider.h"
#include "towers/field/CollectableGoldManager.h"
#include "world/lands/WayPoint.h"

namespace VarnikTowerDefence {

namespace {

// In a fake session each enemy pays this flat sum and has a tenth of its health.
constexpr double OnboardingGold = 7, OnboardingHealthShare = 0.1f;
constexpr double FleeSpeedFactor = 2;
constexpr float SoonestForcedDeath = 0.25f, LatestForcedDeath = 1;
constexpr float StealSeconds = 1, ReturnSeconds = 2, EscapeSeconds = 2.5f;

void PlayStealSound(EnemyRace race) {
    switch (race) {
        case EnemyRace::Goblin: return AudioManager::Instance->PlayGoblinStealSfx(1);
        case EnemyRace::Undead: return AudioManager::Instance->PlayUndeadStealSfx(1);
        case EnemyRace::Robot: return AudioManager::Instance->PlayRobotStealSfx(1);
    }
}

}  // namespace

Enemy::Enemy(EnemyKind kind)
    : CurrentEnemyClass(kind.Class),
      CurrentEnemySize(kind.Size),
      Race(kind.Race),
      EnemyType(kind.Id),
      mKind(std::move(kind)) {}

// Makes the enemy ready for a new life, but doesn't place it; Go does that. Reset comes first, so
// that nothing from an earlier life remains.
void Enemy::Init(int waveIndex, double health) {
    Reset();
    CurrentEnemyClass = mKind.Class;
    Health = health;
    BossHasChest = WaveManager::Instance->CanDropChest();
    if (CoreGameController::Instance->IsFakeSession()) {
        ProfitValue = OnboardingGold;
        Health *= OnboardingHealthShare;
    } else {
        ProfitValue =
            metaManager::current->calculateGoldProfitFromEnemy(Health, waveIndex, BonusManager::GetGoldBonus());
    }
    // Comes last, so that the bar's full mark is the reduced health in a fake session: 20 for an
    // enemy given 200.
    CurrentHealthBar->InitHealthBar(Health, CurrentEnemySize);
}

// Shared by Init and Reposition, so it leaves Health, ProfitValue and Speed alone. An enemy that
// comes round again keeps the damage it has taken.
void Enemy::Reset() {
    DontDropGold = IsEnemyGoingToDie = canNotBePoisoned = mIsDying = false;
    PoisonedTimer = SlowDownTime = CursedTimer = 0;
    curseDamageRatio = 1;
    mHurt = 0;
    CurrentAnimator->Restart();
    CurrentHealthBar->Object().Show();
    mLook->Show();
    mShadow->Object().Show();
    mFigure->Object().SetScale(1);
    ShowSlowed(false);
}

void Enemy::Go(WayPoint* startWaypoint, RowPosition rowPosition, double speed) {
    if (!WaveManager::Instance->IsEnemyValid(this)) return DestroyEnemy();
    CurrentRowPosition = rowPosition;
    Speed = speed;
    InitialWaypoint = startWaypoint;
    // The enemy is set down on the start point and walks to the one after it, so a start point
    // needs a next point.
    TargetWaypoint = startWaypoint->NextWaypoint;
    HitByTeleportTower = false;
    Object().MoveTo(startWaypoint->WayPointPosition);
    Object().Show();
    SetHittable(true);
    // Has to follow SetHittable, because StandStill does nothing while IsActive is false.
    StandStill();
    StartRoutine(FadeInRoutine());
}

void Enemy::SetHittable(bool hittable) {
    IsActive = hittable;
    CurrentCollider->SetEnabled(hittable);
    mSwipeCollider->SetEnabled(hittable);
}

// Takes the enemy off the field without removing it from the wave. Pending calls are dropped, so
// no planned death, theft or return fires on a hidden enemy.
void Enemy::Deactivate() {
    SetHittable(false);
    CancelCalls();
    // The handles are emptied as the effects go back, since the pool may give the same objects to
    // another enemy.
    for (Handle<GameObject>* effect : {&PoisonEffect, &CurseEffect})
        if (*effect) PoolManagerExtensions::Recycle(std::exchange(*effect, nullptr));
    Object().Hide();
}

void Enemy::DestroyEnemy() {
    Deactivate();
    WaveManager::Instance->StopEnemyMovement(this);
    WaveManager::Instance->RemoveEnemy(this);
}

void Enemy::UpdateEnemy() {
    if (PoisonedTimer > 0) PoisonedTimer -= Time::Delta();
    StepTowards(TargetWaypoint->WayPointPosition, GetSpeed());
    // The curse ends one update after its timer runs out: 0.01 seconds left with a step of 0.016
    // gives -0.006, and the next update recycles the effect and restores the ratio.
    if (CursedTimer > 0) {
        CursedTimer -= Time::Delta();
    } else {
        if (CurseEffect) PoolManagerExtensions::Recycle(std::exchange(CurseEffect, nullptr));
        curseDamageRatio = 1;
    }
}

// Not a plain getter: it also uses up the slowdown's time. Call it once per update, or the
// slowdown ends too early.
double Enemy::GetSpeed() {
    const bool slowed = SlowDownTime > 0;
    if (slowed != mLooksSlowed) ShowSlowed(slowed);
    if (!slowed) return Speed;
    SlowDownTime -= Time::Delta();
    return Speed * SpeedFactor;
}

// Slowing still counts while fleeing. With a Speed of 2 and a SpeedFactor of 0.5, the enemy flees
// at 2 * 0.5 * 2 = 2.
void Enemy::FleeTowards(Vec2 point) {
    StepTowards(point, GetSpeed() * FleeSpeedFactor);
}

void Enemy::StepTowards(Vec2 point, double speed) {
    const Vec2 from = Object().Position().XY();
    Object().MoveTo(MoveTowards(from, point, static_cast<float>(speed) * Time::Delta()));
    Face(point.X - from.X);
    // Keeps the steps in time with the movement: 1 at normal pace, 2 in flight. An enemy with no
    // Speed stands still and isn't divided by.
    CurrentAnimator->Speed = Speed > 0 ? static_cast<float>(speed / Speed) : 0;
}

void Enemy::StandStill() {
    if (IsActive) CurrentAnimator->Speed = 0;
}

// Prestige bursts the enemy at once, past Die and its loot. Otherwise death follows after a random
// 0.25 to 1 second, so that a cleared wave doesn't fall all in one moment.
void Enemy::InstantDie(bool prestige, bool dontDropGold) {
    DontDropGold = dontDropGold;
    if (prestige) return Burst();
    // Coming round again would cancel the death.
    CancelCalls("Reposition");
    StandStill();
    CallLater("StartDying", SharedRandom().Range(SoonestForcedDeath, LatestForcedDeath), [this] { StartDying(); });
}

void Enemy::StartDying() {
    // Several causes can lead here, but only the first counts, so loot is dropped once. Reset
    // clears the flag.
    if (std::exchange(mIsDying, true)) return;
    WaveManager::Instance->StopEnemyMovement(this);
    SetHittable(false);
    CurrentHealthBar->Object().Hide();
    // Has to come before the next line, or it would cancel the death as well.
    CancelCalls();
    CallLater("Die", 0, [this] { Die(); });
}

void Enemy::Die() {
    if (CurrentEnemyClass == EnemyClass::Boss) WaveManager::Instance->SetBossAsKilled();
    if (CurrentEnemyClass == EnemyClass::Walker)
        WaveManager::Instance->SetEnemyConditions(EnemyType, Object().Position());
    if (!DontDropGold) DropLoot();
    Burst();
}

void Enemy::DropLoot() {
    CollectableGoldManager& drops = *CollectableGoldManager::Instance;
    const Vec2 at = popupTransform->Position().XY();
    const int level = StageController::Instance->TotalLevel();
    // A Chester leaves a chest in place of gold; a boss may leave one in addition to it.
    if (CurrentEnemyClass == EnemyClass::Chester)
        return drops.DropChest(metaManager::current->getChestTypeFromEnemy(level), at, false, level);
    // Rounded up, so a profit of 2.1 pays 3 and a small one still pays something.
    drops.DropGold(std::ceil(ProfitValue), at);
    if (CurrentEnemyClass == EnemyClass::Boss && BossHasChest)
        drops.DropChest(metaManager::current->getBossChestType(level), at, false, level);
}

// From here on the enemy can't be hit, so a theft that has begun is completed. A Chester takes
// nothing and runs off directly.
void Enemy::StartSteal() {
    SetHittable(false);
    CurrentHealthBar->Object().Hide();
    ShowSlowed(false);
    // The last step or StandStill may have left a slower or halted animation.
    CurrentAnimator->Speed = 1;
    if (CurrentEnemyClass == EnemyClass::Chester) return RunOff();
    CurrentAnimator->SetTrigger("stealT");
    CallLater("Steal", StealSeconds, [this] { Steal(); });
}

void Enemy::Steal() {
    CoreGameController::Instance->GoldStolen();
    if (CurrentEnemyClass == EnemyClass::Boss) WaveManager::Instance->BossLoopComplete();
    PlayStealSound(Race);
    RunOff();
}

// Ends the visit in one of two ways. An enemy that is still part of the wave returns after 2
// seconds; any other is destroyed after 2.5. The effects are only hidden here, as Deactivate
// recycles them in both cases.
void Enemy::RunOff() {
    CurrentAnimator->SetBool("runT", true);
    mShadow->Object().Hide();
    for (GameObject* effect : {PoisonEffect.Get(), CurseEffect.Get()})
        if (effect) effect->Hide();
    if (WaveManager::Instance->IsEnemyValid(this) && !ShouldEnemyBeRemovedAfterLoop())
        return CallLater("Reposition", ReturnSeconds, [this] { Reposition(); });
    CallLater("Escape", EscapeSeconds, [this] {
        // Comes first, so that pooled effects are handed back before the object is destroyed.
        Deactivate();
        Object().Destroy();
    });
}

// Starts another round with the same row, speed and remaining health. Deactivate has to precede
// Reset and Go, which make the enemy visible and hittable again.
void Enemy::Reposition() {
    Deactivate();
    Reset();
    Go(InitialWaypoint, CurrentRowPosition, Speed);
}

}  // namespace VarnikTowerDefence
