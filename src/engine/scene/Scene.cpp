/*
 * Keeps the named scene recipes and drives the program frame by frame. Load only notes a name in
 * gState; Step runs the phases of a frame in a fixed order and swaps the scene last, when none of
 * the old scene's hooks is still on the call stack. A background load advances once per Step and
 * ends in an ordinary Load. Pause, Resume and Quit pass the program's state on to all created
 * components.
 */
#include "engine/scene/Scene.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/draw/Art.h"
#include "engine/scene/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Interface.h"
#include "platform/Log.h"
#include "platform/Replies.h"

namespace Engine::Scene {
namespace {

struct Recipe {
    std::function<void()> Build;
    std::vector<std::string> Atlases;
};

struct BackgroundLoad : Loading {
    std::string Name;
    std::size_t Fetched = 0;
    bool WasSeenFull = false;
};

struct State {
    std::string Current;
    std::optional<std::string> Pending;
    std::shared_ptr<BackgroundLoad> Background;
    std::vector<std::pair<Handle<const Trackable>, std::function<void()>>> EndOfFrame;
    bool Paused = false;
};

std::map<std::string, Recipe> gRecipes;
State gState;

// Sweep goes first, so that routine frames and stored callables are destroyed while the objects
// they may point to still have their memory.
void Tidy() {
    Scheduler::Sweep();
    Lifecycle::FreeDestroyed();
}

// One atlas a frame, and one frame more so that the full bar is seen.
void AdvanceBackgroundLoad() {
    BackgroundLoad& load = *gState.Background;
    if (load.Progress >= 1) {
        if (!std::exchange(load.WasSeenFull, true)) return;
        load.IsDone = true;
        Load(load.Name);
        // Comes last, because load refers to the object that this may free. A caller's own pointer
        // still shows IsDone.
        gState.Background.reset();
        return;
    }
    const auto& atlases = gRecipes[load.Name].Atlases;
    if (load.Fetched < atlases.size()) Art::Preload(atlases[load.Fetched]);
    // With two atlases Progress goes 1/3, 2/3, 1; with none it is 1 after the first frame. The
    // extra step in the divisor also keeps it from being zero.
    load.Progress = static_cast<float>(++load.Fetched) / static_cast<float>(atlases.size() + 1);
}

void Replace(const std::string& name) {
    const auto recipe = gRecipes.find(name);
    // An empty Build counts as unknown too, since the lookup in AdvanceBackgroundLoad creates an
    // empty recipe for a name it does not find. The current scene then stays.
    if (recipe == gRecipes.end() || !recipe->second.Build) {
        Platform::Log::Error("ERROR: no scene named " + name);
        return;
    }
    Platform::Replies::Hold(true);
    Lifecycle::DestroyScene(false);
    Tidy();
    // Set before the build, so that CurrentName already gives the new scene there.
    gState.Current = name;
    Lifecycle::Building(recipe->second.Build);
    Lifecycle::RunStarts();
}

void RaisePaused(bool paused) {
    gState.Paused = paused;
    for (Component* component : Lifecycle::AllComponents())
        if (component) component->OnAppPaused(paused);
}

template <class Matches>
void CollectActive(const GameObject& parent, Matches matches, std::vector<GameObject*>& found) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        GameObject* child = parent.Child(index);
        // A hidden object takes its whole subtree out of the search.
        if (!child->IsActive()) continue;
        if (matches(*child)) found.push_back(child);
        CollectActive(*child, matches, found);
    }
}

}  // namespace

void Register(const std::string& name, std::function<void()> build, std::vector<std::string> atlases) {
    gRecipes[name] = {std::move(build), std::move(atlases)};
}

void Load(const std::string& name) {
    gState.Pending = name;
    Platform::Replies::Hold(true);
}

void Reload() {
    Load(gState.Current);
}
bool IsLoadPending() {
    return gState.Pending.has_value();
}
const std::string& CurrentName() {
    return gState.Current;
}

std::shared_ptr<const Loading> LoadInBackground(const std::string& name) {
    // A newer request takes the place of an unfinished one, whose Loading then no longer advances.
    gState.Background = std::make_shared<BackgroundLoad>();
    gState.Background->Name = name;
    return gState.Background;
}

void KeepAcrossLoads(GameObject& object) {
    // DestroyScene looks for the kept mark only on objects at the top, so a nested one has to move
    // there. Its local transform stays, so its place in the world may change.
    if (object.Parent()) object.SetParent(nullptr);
    Lifecycle::Keep(object);
}

GameObject* Find(std::string_view name) {
    const auto found = FindAll(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> FindAll(std::string_view name) {
    std::vector<GameObject*> found;
    CollectActive(
        Lifecycle::Root(), [name](const GameObject& object) { return object.Name == name; }, found);
    return found;
}

GameObject* FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    CollectActive(
        Lifecycle::Root(), [tag](const GameObject& object) { return object.Tag == tag; }, found);
    return found;
}

void AtEndOfFrame(const Trackable* owner, std::function<void()> call) {
    gState.EndOfFrame.emplace_back(owner, std::move(call));
}

void Step() {
    Time::BeginFrame();
    Input::BeginFrame();
    Lifecycle::RunStarts();
    Interface::DispatchInput();
    Platform::Replies::Deliver();
    // RunStarts is repeated between phases so that components enabled by one phase have started
    // before the next phase runs.
    Lifecycle::RunStarts();
    Scheduler::RunTimedCalls();
    Lifecycle::RunStarts();
    Lifecycle::RunFrames();
    Scheduler::RunTweens();
    Scheduler::RunRoutines();
    Lifecycle::RunStarts();
    Scheduler::RunEndOfFrameRoutines();
    // A call may ask for another one, which still runs in this frame.
    while (!gState.EndOfFrame.empty())
        for (const auto& [owner, call] : std::exchange(gState.EndOfFrame, {}))
            if (owner) call();
    Tidy();
    if (gState.Background) AdvanceBackgroundLoad();
    // Pending is emptied before Replace runs, so a load requested by the old scene's last hooks or
    // by the new build is kept for the end of the next frame. A background load that has just
    // finished is picked up at once.
    if (const auto name = std::exchange(gState.Pending, std::nullopt)) Replace(*name);
}

void Pause(bool sampleClock) {
    if (gState.Paused) return;
    if (sampleClock) Time::Sample();
    RaisePaused(true);
}

void Resume() {
    if (!gState.Paused) return;
    Time::Sample();
    RaisePaused(false);
}

bool IsPaused() {
    return gState.Paused;
}

// Paused is raised for a minimised game too: what quitting pays out must still be saved.
void Quit() {
    Time::Sample();
    for (Component* component : Lifecycle::AllComponents())
        if (component) component->OnQuitting();
    // Not through Pause, which does nothing if the game is paused already.
    RaisePaused(true);
}

void Shutdown() {
    Lifecycle::DestroyScene(true);
    Tidy();
    // Follows the destruction, so that loads and calls requested by the last hooks are dropped as
    // well. The registered recipes remain.
    gState = {};
    Platform::Replies::Clear();
    Interface::Reset();
    Input::Reset();
    Time::Reset();
}

}  // namespace Engine::Scene
