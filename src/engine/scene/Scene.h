#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"

namespace Engine::Scene {

// `atlases` are fetched ahead by LoadInBackground.
void Register(const std::string& name, std::function<void()> build, std::vector<std::string> atlases = {});
// Both replace the scene at the end of the frame, and hold the outside services' replies from then on.
void Load(const std::string& name);
void Reload();
bool IsLoadPending();
const std::string& CurrentName();

struct Loading {
    float Progress = 0;
    bool IsDone = false;
};
// Prepares the scene over several frames, then loads it.
std::shared_ptr<const Loading> LoadInBackground(const std::string& name);

// The object moves to the top of the tree and survives loads.
void KeepAcrossLoads(GameObject& object);

// An object at the top of the scene with one component.
template <class T, class... Args>
T* Add(std::string name, Args&&... args) {
    return GameObject::Create(std::move(name))->Add<T>(std::forward<Args>(args)...);
}

// These see active objects only, in the tree's order.
GameObject* Find(std::string_view name);
std::vector<GameObject*> FindAll(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindAllWithTag(std::string_view tag);

// Runs once at the end of this frame, after its routines and before a load, unless the owner has gone.
void AtEndOfFrame(const Trackable* owner, std::function<void()> call);

// For the program's loop. Step is one frame: input, replies, started hooks, timed calls, frame hooks, tweens,
// routines, the end of the frame, and a load if one was asked for. Drawing follows it, with Engine::DrawScene.
void Step();
// Pause keeps the last time sampled unless asked to read the clock; Resume always reads it.
void Pause(bool sampleClock = true);
void Resume();
bool IsPaused();
// Raises quitting, then paused.
void Quit();
// Destroys every object, kept ones too, and starts time and input anew.
void Shutdown();

}  // namespace Engine::Scene
