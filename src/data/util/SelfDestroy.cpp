#include "SelfDestroy.h"

#include "PoolManager.h"

namespace VarnikTowerDefence {

void SelfDestroy::OnEnabled() {
    CallLater("DestroyObject", LifeTime, [this] { DestroyObject(); });
}

void SelfDestroy::DestroyObject() { PoolManager::Instance ? PoolManager::RecycleObject(&Object()) : Object().Destroy(); }

}  // namespace VarnikTowerDefence
