#pragma once

#include <span>

#include "engine/scene/GameObject.h"

namespace Engine {

// Runs the components' hooks at their moments, and owns the top of the tree. Only the scene layer uses it.
class Lifecycle {
public:
    static GameObject& Root();

    // Components that are added inside get their created and enabled hooks when the outermost call ends.
    static void Building(const std::function<void()>& build);
    static void AwaitCreation(Component& component);
    // Raises enabled or disabled if the component's state has come to ask for it.
    static void Sync(Component& component);
    static void RunStarts();
    static void RunFrames();
    // Every created component, in the order of creation.
    static std::vector<Handle<Component>> AllComponents();

    // All are disabled before any is destroyed, and their handles hold until the last hook has run.
    static void Destroy(std::span<GameObject* const> tops);
    static void DestroyScene(bool keptToo);
    static void Keep(GameObject& object) { object.mKept = true; }
    static void FreeDestroyed();
};

}  // namespace Engine
