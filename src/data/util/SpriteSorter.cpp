/*
 * Gives sprites a depth from their height on the field. Sorters register on start; the manager
 * places a static one at once and keeps a dynamic one in Dynamics, which a repeating call goes
 * through until the sorter is removed.
 */
#include "data/util/SpriteSorter.h"

namespace VarnikTowerDefence {

namespace {
constexpr float SortPeriod = 0.05f, DepthPerUnit = 5, BaseDepth = 100;
}

void SpriteSorter::RegisterToManager() {
    if (SpriteSotingManager::Instance) SpriteSotingManager::Instance->RegisterSpriteSorter(this);
}

void SpriteSorter::RemoveFromManager() {
    if (SpriteSotingManager::Instance) SpriteSotingManager::Instance->Remove(this);
}

void SpriteSotingManager::OnStarted() {
    CallEvery("OnSorting", 0, SortPeriod, [this] { OnSorting(); });
}

void SpriteSotingManager::RegisterSpriteSorter(ISpriteSorter* target) {
    if (!EnableSorting) return;
    (target->IsDynamic() ? Dynamics : Statics).push_back({target->TargetTransform(), target});
    if (!target->IsDynamic()) Sort(target);
}

void SpriteSotingManager::Remove(const ISpriteSorter* target) {
    std::erase_if(Dynamics, [target](const Entry& entry) { return entry.Sorter == target; });
}

void SpriteSotingManager::Sort(const ISpriteSorter* target) {
    GameObject& object = *target->TargetTransform();
    const Vec3 position = object.Position();
    // The difference is worked out in world depth and added to the local one, which allows for a
    // parent's depth. At height 2 with no shift the target is 2 * 5 + 100 = 110, so an object at
    // 100 moves by 10.
    object.LocalPosition.Z += position.Y * DepthPerUnit + BaseDepth + target->ShiftAmount() - position.Z;
}

// IsDynamic is asked again at each pass, so a sorter switched to static stays listed but keeps its
// depth.
void SpriteSotingManager::SortDynamics() {
    for (auto entry = Dynamics.rbegin(); entry != Dynamics.rend(); ++entry)
        if (entry->Target && entry->Sorter->IsDynamic()) Sort(entry->Sorter);
}

}  // namespace VarnikTowerDefence
