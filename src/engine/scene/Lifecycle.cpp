/*
 * Decides when the components' hooks run, from flags on the component and its object. Building
 * gives a batch of new components their created and then their enabled hooks; Sync raises enabled
 * or disabled and queues components for their start; RunStarts empties that queue and enrols those
 * that RunFrames steps. Destroy takes objects out in stages and parks their memory until
 * FreeDestroyed. The lists between these steps hold handles, because a hook may destroy other
 * components.
 */
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

using Components = std::vector<Handle<Component>>;

int gBuildDepth = 0;
Components gUncreated, gUnstarted, gStepping;
[[clang::no_destroy]] std::vector<std::unique_ptr<GameObject>> gDestroyed;

}  // namespace

GameObject& Lifecycle::Root() {
    [[clang::no_destroy]] static GameObject root("");
    return root;
}

void Lifecycle::Building(const std::function<void()>& build) {
    ++gBuildDepth;
    try {
        build();
    } catch (...) {
        if (--gBuildDepth == 0) gUncreated.clear();
        throw;
    }
    if (--gBuildDepth > 0) return;
    // Taken out before the hooks run: a hook may call Building itself, which is then an outermost
    // call with its own batch.
    const Components built = std::exchange(gUncreated, {});
    for (Component* component : built) {
        if (!component) continue;
        component->mCreated = true;
        component->OnCreated();
    }
    // A second pass, so that OnEnabled finds the surviving components of the batch already
    // created.
    for (Component* component : built)
        if (component) Sync(*component);
}

void Lifecycle::AwaitCreation(Component& component) {
    gUncreated.emplace_back(&component);
}

void Lifecycle::Sync(Component& component) {
    const bool running = component.mCreated && component.mEnabled && component.mObject->mActive;
    if (running == component.mRunning) return;
    // Set before the hook, so that a hook which leads back here compares against the new state.
    component.mRunning = running;
    if (!running) {
        component.OnDisabled();
        return;
    }
    // Switching off and on before the start queues the component twice; RunStarts passes over the
    // second entry because mStarted is set by then.
    if (!component.mStarted) gUnstarted.emplace_back(&component);
    component.OnEnabled();
}

void Lifecycle::RunStarts() {
    // OnStarted may enable further components, and these are started within the same call.
    while (!gUnstarted.empty()) {
        for (Component* component : std::exchange(gUnstarted, {})) {
            if (!component || !component->mRunning || component->mStarted) continue;
            component->mStarted = true;
            if (component->mStepsFrames) gStepping.emplace_back(component);
            component->OnStarted();
        }
    }
}

void Lifecycle::RunFrames() {
    bool anyGone = false;
    // OnFrame must not lead to RunStarts, which appends to the list being walked here. Empty
    // handles are erased after the loop for the same reason.
    for (Component* component : gStepping) {
        if (!component)
            anyGone = true;
        else if (component->mRunning)
            component->OnFrame();
    }
    if (anyGone) std::erase_if(gStepping, [](const Handle<Component>& handle) { return !handle; });
}

std::vector<Handle<Component>> Lifecycle::AllComponents() {
    Components all;
    for (const GameObject* object : Root().Subtree())
        for (const auto& component : object->mComponents)
            if (component->mCreated) all.emplace_back(component.get());
    std::ranges::sort(all, {}, [](const Handle<Component>& handle) { return handle->UniqueId(); });
    return all;
}

void Lifecycle::Destroy(std::span<GameObject* const> tops) {
    std::vector<Component*> components;
    for (GameObject* top : tops) {
        for (GameObject* object : top->Subtree()) {
            // Objects that are already dying are skipped, so a hook that destroys them again does
            // not raise their hooks twice.
            if (std::exchange(object->mDying, true)) continue;
            object->mActive = false;
            for (const auto& component : object->mComponents) components.push_back(component.get());
        }
    }
    for (Component* component : components) {
        component->StopAllRoutines();
        Sync(*component);
    }
    for (Component* component : components)
        if (component->mCreated) component->OnDestroyed();
    for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
        // The subtree is walked afresh, since the hooks above may have added objects to it.
        for (GameObject* object : (*top)->Subtree()) {
            object->mDying = true;
            object->Retire();
            for (const auto& component : object->mComponents) component->Retire();
        }
        gDestroyed.push_back((*top)->Detach());
    }
}

// A dying scene's hooks may make further objects, which must go too.
void Lifecycle::DestroyScene(bool keptToo) {
    while (true) {
        std::vector<GameObject*> tops = Root().Children();
        std::erase_if(tops, [keptToo](const GameObject* top) { return top->mKept && !keptToo; });
        if (tops.empty()) return;
        Destroy(tops);
    }
}

void Lifecycle::FreeDestroyed() {
    gDestroyed.clear();
}

}  // namespace Engine
