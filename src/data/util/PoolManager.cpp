/*
 * Reuses objects by template instead of making and destroying them each time. Create takes an idle
 * instance out of Pool, or makes one, and notes it in SpawnedObjects; RecycleObject uses that note
 * to find the queue to put it back in. The static methods reach their state through Instance, so
 * OnCreated must have run first.
 */
#include "data/util/PoolManager.h"

namespace VarnikTowerDefence {

namespace {

constexpr int DefaultCapacity = 3;

// Takes an instance off the pool's books when it is destroyed in place of being given back.
class PoolTicket : public Component {
public:
    void OnDestroyed() override {
        if (PoolManager::Instance) PoolManager::Instance->SpawnedObjects.erase(Object().UniqueId());
    }
};

}  // namespace

void PoolManager::OnCreated() {
    Instance = this;
    if (PoolCapacity <= 0) PoolCapacity = DefaultCapacity;
}

GameObject* PoolManager::Make(const Template& objectTemplate) {
    GameObject* object = objectTemplate.Instantiate(&Object());
    object->Add<PoolTicket>();
    return object;
}

void PoolManager::CreatePool(const Template& objectTemplate) {
    auto& idle = Instance->Pool[objectTemplate.Id()];
    // With a capacity of 3, the first Create makes three and hands out one; once the queue is
    // empty, instances are made singly.
    for (int made = 0; made < Instance->PoolCapacity; ++made) idle.emplace_back(Instance->Make(objectTemplate))->Hide();
}

GameObject* PoolManager::Create(const Template& objectTemplate) {
    if (!Instance->Pool.contains(objectTemplate.Id())) CreatePool(objectTemplate);
    auto& idle = Instance->Pool[objectTemplate.Id()];
    GameObject* object = nullptr;
    // The loop's step pops whatever was just read, so the chosen instance leaves the queue, and
    // handles that come up null are dropped on the way.
    for (; !object && !idle.empty(); idle.pop_front()) object = idle.front();
    if (!object)
        object = Instance->Make(objectTemplate);
    else if (object->IsShown())
        Log::Error("its active :(");
    // Noted before it is shown, so a recycle during Show already finds it.
    Instance->SpawnedObjects[object->UniqueId()] = objectTemplate.Id();
    object->Show();
    return object;
}

void PoolManager::RecycleObject(GameObject* object) {
    if (!object) return;
    const auto spawned = Instance->SpawnedObjects.find(object->UniqueId());
    // An object given back twice has no entry the second time and is left alone.
    if (spawned != Instance->SpawnedObjects.end()) RecycleObject(spawned->second, object);
}

// Off the books first: hiding runs hooks, which may give the object back again.
void PoolManager::RecycleObject(int poolId, GameObject* object) {
    Instance->SpawnedObjects.erase(object->UniqueId());
    object->Hide();
    if (object->Parent() != &Instance->Object()) object->SetParent(&Instance->Object());
    Instance->Pool[poolId].emplace_back(object);
}

}  // namespace VarnikTowerDefence
