#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Keeps the objects that the battle makes and drops many times a second, by their templates.
class PoolManager : public Component {
public:
    static inline Handle<PoolManager> Instance;

    // An active instance, under the pool's object; the one that has been idle longest goes first.
    static GameObject* Create(const Template& objectTemplate);
    static void CreatePool(const Template& objectTemplate);
    // Ignores what the pool hasn't handed out.
    static void RecycleObject(GameObject* object);
    static void RecycleObject(int poolId, GameObject* object);

    void OnCreated() override;

    std::map<int, std::deque<Handle<GameObject>>> Pool;
    // The template of each instance that is handed out, by the instance's unique id.
    std::unordered_map<std::uint64_t, int> SpawnedObjects;
    int PoolCapacity = 0;

private:
    GameObject* Make(const Template& objectTemplate);
};

namespace PoolManagerExtensions {
inline GameObject* Create(const Template& objectTemplate) {
    return PoolManager::Create(objectTemplate);
}
inline void Recycle(GameObject* object) {
    PoolManager::RecycleObject(object);
}
}  // namespace PoolManagerExtensions

}  // namespace VarnikTowerDefence
