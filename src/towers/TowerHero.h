#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Enemy;

// A figure on a tower that shoots when the tower tells it to.
class TowerHero : public Component {
public:
    void InitHero(GameObject* parent);
    void Attack(Enemy* targetEnemy, Vec3 enemyDetectPosition, double damage, double skillDamage, float skillTimer,
                float skillEffectFactor);
    // Turns to the target and starts the attack's animation.
    void Animate(Vec2 enemyDetectPosition);
    void Fire();
    // Drops the shot that is being drawn, and leaves its target to other towers.
    void CancelShot();

    TowerType HeroTowerType = TowerType::arrow;
    AttackType HeroAttackType = AttackType::Single;
    Template ProjectileTemplate;
    Handle<GameObject> ProjectileInitialTransform;
    // Only plays its attack, and never turns.
    bool HasIndependentAnimation = false;
    // Has a clip and a launch point for each facing; any other hero turns by changing its sprite.
    bool IsSupportingFourDirectionAnimation = false;
    Handle<GameObject> FrontProjectilePosition, BackProjectilePosition, RightProjectilePosition, LeftProjectilePosition;
    Handle<SpriteRenderer> CurrentSpriteRenderer;
    Sprite Front, Back, Right, Left;
    Handle<Animator> CurrentAnimator;
    float DelayForFireAnim = 0;

    // The pending shot.
    Handle<Enemy> CurrentTargetEnemy;
    Vec3 EnemyDetectPosition;
    double CurrentDamage = 0, SkillDamage = 0;
    float SkillTimer = 0, SkillEffectFactor = 0;
};

}  // namespace VarnikTowerDefence
