#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace Engine {

class GameObject;
class Node;

// A piece of behaviour on a GameObject; docs/architecture.md gives the order of its hooks. A manager declares
// `static inline Handle<Manager> Instance` and sets it in OnCreated: it empties itself when that manager goes.
class Component : public Trackable {
public:
    GameObject& Object() const { return *mObject; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Created, enabled, and on an active object.
    bool IsRunning() const { return mRunning; }

    // Runs at once up to its first wait. It ends when the object is hidden or destroyed, and doesn't start on a
    // hidden one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++mRoutineEpoch; }

    // Timed calls use game time, fire on hidden objects too, and never inline. Several of one name can be pending.
    void CallLater(std::string_view name, float delay, std::function<void()> call);
    void CallEvery(std::string_view name, float firstDelay, float period, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelCalls();
    bool HasCall(std::string_view name) const;

    // Runs on game time from the next frame on, in place of this component's running tween of the same key.
    void Tween(std::string_view key, float from, float to, float seconds, Ease ease, std::function<void(float)> step,
               std::function<void()> done = {});
    void StopTween(std::string_view key);

    // Makes the object's children and further components, and binds the fields to them. It runs as the component is
    // added, before any hook, so no manager can be asked yet.
    virtual void Build() {}
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // These two reach every component, hidden ones too, in the order of creation.
    virtual void OnAppPaused(bool /*paused*/) {}
    virtual void OnQuitting() {}

protected:
    // Puts a piece of interface under this component's object, and returns its object.
    GameObject* Add(const Node& node);

private:
    friend class GameObject;
    friend class Lifecycle;
    friend struct RoutineTask;

    GameObject* mObject = nullptr;
    std::uint32_t mRoutineEpoch = 0;
    bool mEnabled = true, mCreated = false, mRunning = false, mStarted = false, mStepsFrames = false;
};

}  // namespace Engine
