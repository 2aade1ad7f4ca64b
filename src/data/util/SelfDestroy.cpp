/*
 * Starts a countdown whenever the component is enabled, then hands the object to the pool, or
 * destroys it where no pool exists.
 */
#include "data/util/SelfDestroy.h"

#include "data/util/PoolManager.h"

namespace VarnikTowerDefence {

void SelfDestroy::OnEnabled() {
    CallLater("DestroyObject", LifeTime, [this] { DestroyObject(); });
}

void SelfDestroy::DestroyObject() {
    PoolManager::Instance ? PoolManager::RecycleObject(&Object()) : Object().Destroy();
}

}  // namespace VarnikTowerDefence
