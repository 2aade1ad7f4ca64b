// What happens on the field without a word on the screen.
#include "battle/enemies/Enemy.h"
#include "battle/waves/WaveManager.h"
#include "data/util/PoolManager.h"
#include "playtest/Command.h"
#include "towers/projectiles/Projectile.h"

namespace Playtest {
namespace {

using namespace VarnikTowerDefence;

// fires TYPE S: a shot of that type of tower is in the air within S seconds.
const Command Fires("fires", [](Driver& driver, const Words& words) {
    const auto flies = [&](const Projectile* shot) {
        return shot->IsRunning() && NameOf(shot->ProjectileTowerType) == words.Raw(0);
    };
    for (const double end = driver.Seconds() + words.Number(1); driver.Seconds() < end; driver.Step())
        if (std::ranges::any_of(PoolManager::Instance->Object().GetAllInChildren<Projectile>(), flies)) return;
    throw Failure("it didn't fire");
});

// enemy slowed|poisoned|cursed|teleported S: some enemy is in that state within S seconds.
const Command EnemyIs("enemy", [](Driver& driver, const Words& words) {
    const std::string& state = words.Raw(0);
    const auto suffers = [&](const Enemy* enemy) {
        return (state == "slowed" && enemy->SlowDownTime > 0) || (state == "poisoned" && enemy->IsPoisoned()) ||
               (state == "cursed" && enemy->IsCursed()) || (state == "teleported" && enemy->HitByTeleportTower);
    };
    if (!driver.WaitUntil([&] { return std::ranges::any_of(WaveManager::Instance->GetCurrentEnemies(), suffers); },
                          words.Number(1)))
        throw Failure("no enemy is " + state);
});

}  // namespace
}  // namespace Playtest
