/*
 * Turns a hero towards its target, plays the attack and launches a projectile after a delay.
 * Attack stores everything the shot needs in the members, and Fire reads them when the delayed
 * call comes, so one hero can hold only one pending shot. CancelShot drops that shot and takes the
 * death mark off its target.
 */
#include "towers/TowerHero.h"
#include "battle/enemies/Enemy.h"
#include "data/util/PoolManager.h"
#include "engine/draw/Renderer.h"
#include "towers/projectiles/Projectile.h"

namespace VarnikTowerDefence {
namespace {

// A target is to the side once this much of the direction to it is horizontal.
constexpr float SidewaysShare = 0.85f;

}  // namespace

void TowerHero::InitHero(GameObject* parent) {
    Object().SetParent(parent);
    Object().SetPosition({});
}

void TowerHero::Attack(Enemy* targetEnemy, Vec3 enemyDetectPosition, double damage, double skillDamage,
                       float skillTimer, float skillEffectFactor) {
    // A shot that is still being drawn leaves now, or its target would stay marked with nothing on the way.
    if (HasCall("Fire")) {
        // Cancelled first, so the early shot is not fired a second time by its own timer. Fire
        // must run before the members below are overwritten, as it still needs the old target and
        // damage.
        CancelCalls("Fire");
        Fire();
    }
    // Set before Animate, which aims at this enemy's present position and uses the detected
    // position only when there is no target.
    CurrentTargetEnemy = targetEnemy;
    Animate(enemyDetectPosition.XY());
    EnemyDetectPosition = enemyDetectPosition;
    CurrentDamage = damage;
    SkillDamage = skillDamage;
    SkillTimer = skillTimer;
    SkillEffectFactor = skillEffectFactor;
    CallLater("Fire", DelayForFireAnim, [this] { Fire(); });
}

void TowerHero::Animate(Vec2 enemyDetectPosition) {
    if (HasIndependentAnimation) return CurrentAnimator->SetTrigger("attackT");

    const auto face = [this](const char* trigger, const GameObject* launchPoint, Sprite picture) {
        if (IsSupportingFourDirectionAnimation) {
            CurrentAnimator->SetTrigger(trigger);
            // Fire launches from this same object later, so moving it now makes the shot leave
            // from the side the hero faces.
            ProjectileInitialTransform->SetPosition(launchPoint->Position());
        } else {
            CurrentSpriteRenderer->Picture = picture;
            CurrentAnimator->SetTrigger("attackT");
        }
    };
    const Vec2 aim = CurrentTargetEnemy ? CurrentTargetEnemy->Object().Position().XY() : enemyDetectPosition;
    // A target 3 right and 1 up gives X of about 0.95, so the hero turns right. One at 1 right and
    // 1 up gives 0.71, below the share, and as Y is not negative the hero shows its back.
    const Vec2 direction = (aim - Object().Position().XY()).Normalized();
    if (direction.X <= -SidewaysShare)
        face("attackLeftT", LeftProjectilePosition, Left);
    else if (direction.X >= SidewaysShare)
        face("attackRightT", RightProjectilePosition, Right);
    else if (direction.Y < 0)
        face("attackFrontT", FrontProjectilePosition, Front);
    else
        face("attackBackT", BackProjectilePosition, Back);
}

void TowerHero::Fire() {
    if (!CurrentTargetEnemy) return Log::Info("TargetEnemy is Null.");
    PoolManager::Create(ProjectileTemplate)
        ->Get<Projectile>()
        ->SetProjectile(HeroTowerType, HeroAttackType, CurrentTargetEnemy, EnemyDetectPosition, CurrentDamage,
                        ProjectileInitialTransform, SkillTimer, SkillDamage, SkillEffectFactor);
}

void TowerHero::CancelShot() {
    // The mark is lifted only while the shot is still pending; once it has left, the projectile is
    // on its way and the mark stays. The test must precede CancelCalls, which would make it false.
    if (CurrentTargetEnemy && HasCall("Fire")) CurrentTargetEnemy->IsEnemyGoingToDie = false;
    CancelCalls("Fire");
}

}  // namespace VarnikTowerDefence
