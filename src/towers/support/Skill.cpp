/*
 * Fires a volley at the enemies present when the skill starts. ExecuteSkill starts one routine per
 * shot, and each waits a random moment before Attack launches a pooled projectile.
 */
#include "towers/support/Skill.h"
#include "battle/enemies/Enemy.h"
#include "battle/waves/WaveManager.h"
#include "data/util/PoolManager.h"
#include "towers/projectiles/Projectile.h"
#include "towers/support/SupportSystemManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr double KillingDamage = 1e30;

}  // namespace

void Skill::ExecuteSkill() {
    const auto enemies = WaveManager::Instance->GetCurrentEnemies();
    int shots = 1;
    if (CurrentFinalExucutionCountType == FinalExucutionCountType::MaxExuctionCount)
        shots = SkillExcutionCount;
    else if (CurrentFinalExucutionCountType == FinalExucutionCountType::EnemyCount)
        shots = static_cast<int>(enemies.size());
    else
        Log::Error(" Skill Execution Count Error");
    // By enemy count, four enemies get four shots each, sixteen routines in all. With no enemies
    // nothing starts.
    for (Enemy* enemy : enemies)
        for (int shot = 0; shot < shots; ++shot) SupportSystemManager::Instance->Go(PrestigeRoutine(enemy));
}

// The handle is taken by value, so the suspended routine keeps its own copy. It is tested after
// the wait, because the enemy may be gone by then.
Routine Skill::PrestigeRoutine(Handle<Enemy> enemy) {
    const float delay = SharedRandom().Range(0.1f, 1.3f);
    co_await RealSeconds(delay);
    Log::Warning(fmt::format("time : {}", delay));
    if (enemy) Attack(enemy);
}

void Skill::Attack(Enemy* enemy) {
    PoolManager::Create(SkillProjectile)
        ->Get<Projectile>()
        ->SetProjectile(TowerType::arrow, AttackType::Single, enemy, enemy->Object().Position(), KillingDamage,
                        SupportSystemManager::Instance->GetProjectileStartPosition(), 0, 0, 0);
}

}  // namespace VarnikTowerDefence
