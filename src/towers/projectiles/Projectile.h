#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Enemy;

// A pooled shot. It flies to an enemy by one of several movers, hits it or the zone around it, and returns to the pool.
// Its kinds choose the mover and add an effect.
class Projectile : public Component {
public:
    // Shots aim at an enemy's feet, and are drawn to land this much higher.
    static constexpr Vec2 BodyHeight{0, 0.3f};

    // Launches a projectile that has just been taken from the pool.
    void SetProjectile(TowerType projectileTowerType, AttackType attackType, Enemy* targetEnemy,
                       Vec3 enemyDetectPosition, double damage, const GameObject* launchPoint, float skillTimer,
                       double skillDamage, float skillEffectFactor);
    virtual void FireProjectile() { OnFireAction(); }
    // The hit.
    virtual void Attack();
    virtual void OnFireAction();
    virtual void OnFollowAction();
    virtual void OnHitAction();
    virtual void ApplyZoneEffect(Enemy* /*targetEnemy*/) {}
    virtual void EndAttack();
    void SingleTargetAttack();
    void ZoneTargetAttack();
    void PlaySingleAttackHitSfx() const;
    void PlayZoneAttackHitSfx() const;
    void DestroyProjectile();

    // The movers: ProjectileMovers.cpp. A straight shot that loses its target is wasted; the others still land.
    Routine LinearMove();
    Routine TrajectoryLockTargetMove();
    Routine TrajectoryQuickLookTargetMove();
    Routine TrajectoryMove();
    Routine TrajectoryLockAndLookTargetMove();
    Vec2 GetTrajectoryPoint(Vec2 p0, Vec2 p2, int currentPointIndex) const;
    std::vector<Vec2> CalculateTrajectoryPath(Vec2 p0, Vec2 p2);

    void OnFrame() override;
    void OnDisabled() override;

    TowerType ProjectileTowerType = TowerType::arrow;
    AttackType CurrentAttackType = AttackType::Single;
    // Outlasts the return to the pool, as some effects act after it.
    Handle<Enemy> TargetEnemy;
    Vec2 LastKnownTargetPosition;
    double Damage = 0, SkillDamage = 0;
    float SkillTimer = 0, SkillEffectFactor = 0;

    // Of a straight flight, in units a second.
    float ProjectileSpeed = 0.05f;
    float EffectedZoneDiameter = 0.75f;
    // The steps of a curved flight, and its control point's height over the middle of the way.
    int PointCount = 20;
    float MidPointDeltaY = 0;
    // Each may be empty.
    Template FireParticle, FollowParticle, HitPartilce;
    Handle<Trail> CurrentTrailRenderer;
    Handle<GameObject> ProjectileSprite;
    // A straight flight turns the picture to its aim.
    bool ManipulateProjectileSprite = false;

private:
    Vec2 Position() const { return Object().Position().XY(); }
    void Show(const Template& effect) const;
    void FollowTarget();
    void StepAlongCurve(Vec2 start, int step);
    std::optional<int> NextStep(int step) const;
    float AngleToAim() const;
    void TurnSprite(float degrees);
    void Land();

    bool mFollowing = false;
    // Other towers leave the target alone because of this shot.
    bool mTargetIsMarked = false;
    // The picture is drawn half a step behind on a curve, and catches up in the next frame.
    bool mPictureLags = false;
};

}  // namespace VarnikTowerDefence
