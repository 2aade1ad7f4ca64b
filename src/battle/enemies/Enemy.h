#pragma once

#include "towers/Unit.h"

namespace VarnikTowerDefence {

class HealthBar;
struct WayPoint;

// One entry of the list of enemies. Lengths are world units.
struct EnemyKind {
    static std::vector<EnemyKind> LoadAll();

    int Id = 0;
    std::string Name, Rig;
    EnemyClass Class = EnemyClass::Walker;
    EnemyRace Race = EnemyRace::Goblin;
    EnemySize Size = EnemySize::Short;
    Color Colour;
    float Height = 0, Radius = 0;
};

// A walker, a boss or a chest carrier. Its object stands at its feet, and is reused through the pool.
class Enemy : public Unit {
public:
    explicit Enemy(EnemyKind kind);

    // `waveIndex` is the total level.
    void Init(int waveIndex, double health);
    void Go(WayPoint* startWaypoint, RowPosition rowPosition, double speed);
    void UpdateEnemy();
    // Uses up a frame of the slow-down, so it is asked once a step.
    double GetSpeed();
    void SetNextWaypoint(WayPoint* waypoint) { TargetWaypoint = waypoint; }
    // A step at double speed, straight across the land.
    void FleeTowards(Vec2 point);
    // Stops its legs until its next step.
    void StandStill();
    void StartSteal();
    bool ShouldEnemyBeRemovedAfterLoop() const { return CurrentEnemyClass != EnemyClass::Walker; }
    // With `prestige` it vanishes at once, uncounted and without loot; otherwise it dies within a second.
    void InstantDie(bool prestige, bool dontDropGold);
    void DestroyEnemy();

    void TakeDamage(double damage, DamageType damageType);
    void TakeSwipeDamage();
    void AmIGonnadDie(double damage) { IsEnemyGoingToDie = Health < damage; }
    void SetSlowDownTime(float value, float speedFactor);
    void PoisonEnemy(double poisonDamage, float poisonTime);
    void CurseEnemy(double ratio, float curseTime);
    void TeleportEnemy();
    bool IsPoisoned() const { return PoisonedTimer > 0; }
    bool IsCursed() const { return CursedTimer > 0; }

    // The middle of its body, for shots to aim at.
    Vec2 BodyCentre() const { return Object().Position().XY() + Vec2{0, mKind.Height / 2}; }

    void UpgradeSessionLevel(int) override {}
    void Build() override;

    // Walking, and open to hits.
    bool IsActive = false;
    // Shots under way will kill it, so towers look elsewhere.
    bool IsEnemyGoingToDie = false;
    bool DontDropGold = false;
    EnemyClass CurrentEnemyClass;
    EnemySize CurrentEnemySize;
    EnemyRace Race;
    int EnemyType;

    double Health = 0;
    // Units a second.
    double Speed = 0;
    double ProfitValue = 0;
    bool BossHasChest = false;

    WayPoint* InitialWaypoint = nullptr;
    WayPoint* TargetWaypoint = nullptr;
    RowPosition CurrentRowPosition = RowPosition::Left;

    // These timers run only while it walks.
    float SlowDownTime = 0, CursedTimer = 0, PoisonedTimer = 0;
    float SpeedFactor = 1;
    double curseDamageRatio = 1;
    // The damage of one tick.
    double PoisonDamageRatio = 0;
    bool canNotBePoisoned = false;
    // Once a pass.
    bool HitByTeleportTower = false;
    // Swipes are ignored until this game time.
    double LastSwipeDamageTime = 0;

    Handle<Collider> CurrentCollider;
    Handle<Animator> CurrentAnimator;
    Handle<GameObject> PoisonEffect, CurseEffect;
    // Where numbers, effects and drops appear.
    Handle<GameObject> popupTransform;
    Handle<HealthBar> CurrentHealthBar;

private:
    void Reset();
    void SetHittable(bool hittable);
    void Deactivate();
    void StepTowards(Vec2 point, double speed);
    void Face(float towardsX);
    void ShowSlowed(bool slowed);
    void RefreshColour();
    void Flinch(DamageType damageType);
    Routine FadeInRoutine();
    Routine FlinchRoutine();
    Routine PoisonRoutine();
    Routine TeleportRoutine();

    void StartDying();
    void Die();
    void DropLoot();
    void Burst();
    void Steal();
    void RunOff();
    void Reposition();

    EnemyKind mKind;
    Handle<GameObject> mLook;
    Handle<Figure> mFigure;
    Handle<SpriteRenderer> mShadow;
    Handle<Collider> mSwipeCollider;
    Handle<Particles> mFrost, mHitSparks;
    RoutineHandle mFlinch;
    // Both from 0 to 1: how far it is out of the lair's dark, and how fresh its last hit is.
    float mBrightness = 1, mHurt = 0;
    bool mIsDying = false, mLooksSlowed = false;
};

}  // namespace VarnikTowerDefence
