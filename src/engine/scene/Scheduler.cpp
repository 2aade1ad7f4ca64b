/*
 * Runs what components leave for later: routines, timed calls and tweens. Each entry names its
 * component in Owner, and stopping or cancelling merely empties that handle, so it can be done
 * from inside a running callback. The Run functions pass over such entries, and Sweep erases them
 * once no list is being walked. New entries may be added at any time, because the lists hold
 * pointers and the entries themselves do not move.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// Sums of frame steps miss a round number of seconds by a hair.
constexpr double Slack = 1e-5;

}  // namespace

struct RoutineTask {
    explicit RoutineTask(Component& owner) : Owner(&owner), Epoch(owner.mRoutineEpoch) {}

    // A change of the owner's mRoutineEpoch ends all routines started under the old value at once,
    // without a search through gTasks.
    bool IsLive() const { return Owner && Owner->mRoutineEpoch == Epoch && !Stack.empty(); }

    void Push(Routine routine) {
        routine.mFrame.promise().Task = this;
        Stack.push_back(std::move(routine));
    }

    void Resume() {
        Waiting = false;
        // Awaiting an inner routine pushes it and suspends the outer one without setting Waiting,
        // so the loop enters the inner one at once. When that is done it is popped, and the outer
        // one goes on in the same frame.
        while (!Waiting && IsLive()) {
            // Copied, since a Push during resume may move the stack's elements.
            const auto frame = Stack.back().mFrame;
            frame.resume();
            if (frame.done()) Stack.pop_back();
        }
    }

    bool IsDue() const {
        // The frame check makes even GameSeconds(0) last until the next frame.
        if (Awaited == Wait::Until::EndOfFrame || Time::Frame() == WaitFrame) return false;
        if (Awaited == Wait::Until::NextFrame) return true;
        return (Awaited == Wait::Until::GameSeconds ? Time::Now() : Time::RealNow()) + Slack >= Due;
    }

    Handle<Component> Owner;
    std::uint32_t Epoch;
    // The routine, and above it those that it awaits.
    std::vector<Routine> Stack;
    bool Waiting = false;
    Wait::Until Awaited = Wait::Until::NextFrame;
    double Due = 0;
    std::uint64_t WaitFrame = 0;
};

namespace {

// Cancelling either of these empties its Owner.
struct TimedCall {
    Handle<Component> Owner;
    std::string Name;
    double Due;
    std::optional<float> Period;
    std::function<void()> Call;
};

struct RunningTween {
    Handle<Component> Owner;
    std::string Name;
    float From, To, Seconds;
    Ease Easing;
    std::function<void(float)> Step;
    std::function<void()> Done;
    std::uint64_t StartFrame;
    float Elapsed = 0;
};

// Entries are only removed by Sweep, and keep their addresses while others are added.
std::vector<std::shared_ptr<RoutineTask>> gTasks;
std::vector<std::unique_ptr<TimedCall>> gCalls;
std::vector<std::unique_ptr<RunningTween>> gTweens;

template <class Entries>
void CancelNamed(const Entries& entries, const Component* owner, std::string_view name) {
    for (const auto& entry : entries)
        if (entry->Owner == owner && entry->Name == name) entry->Owner = nullptr;
}

template <class IsReady>
void ResumeTasks(IsReady isReady) {
    // The count is fixed beforehand: a routine started during the pass has already run to its
    // first wait. Indexing is needed because gTasks may grow meanwhile.
    for (std::size_t index = 0, count = gTasks.size(); index < count; ++index)
        if (RoutineTask& task = *gTasks[index]; isReady(task)) task.Resume();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    Task->Waiting = true;
    Task->Awaited = wait.Kind;
    Task->Due = (wait.Kind == Wait::Until::GameSeconds ? Time::Now() : Time::RealNow()) + wait.Seconds;
    Task->WaitFrame = Time::Frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    Task->Push(std::move(inner));
    return {};
}

RoutineHandle::operator bool() const {
    const auto task = mTask.lock();
    return task && task->IsLive();
}

void RoutineHandle::Stop() {
    // The coroutine's frame lives on until Sweep, as it may be the one that is running now.
    if (const auto task = mTask.lock()) task->Owner = nullptr;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is destroyed without having run, and the handle is false.
    if (!mObject->IsActive()) return {};
    const auto task = gTasks.emplace_back(std::make_shared<RoutineTask>(*this));
    task->Push(std::move(routine));
    task->Resume();
    return RoutineHandle(task);
}

void Component::CallLater(std::string_view name, float delay, std::function<void()> call) {
    gCalls.push_back(std::make_unique<TimedCall>(
        TimedCall{this, std::string(name), Time::Now() + delay, std::nullopt, std::move(call)}));
}

void Component::CallEvery(std::string_view name, float firstDelay, float period, std::function<void()> call) {
    // Relies on CallLater appending exactly one entry at the back.
    CallLater(name, firstDelay, std::move(call));
    gCalls.back()->Period = period;
}

void Component::CancelCalls(std::string_view name) {
    CancelNamed(gCalls, this, name);
}

void Component::CancelCalls() {
    for (const auto& call : gCalls)
        if (call->Owner == this) call->Owner = nullptr;
}

bool Component::HasCall(std::string_view name) const {
    return std::ranges::any_of(gCalls, [&](const auto& call) { return call->Owner == this && call->Name == name; });
}

void Component::Tween(std::string_view key, float from, float to, float seconds, Ease ease,
                      std::function<void(float)> step, std::function<void()> done) {
    // One tween per key and component: the older one stops where it is, and its Done is not
    // called.
    StopTween(key);
    gTweens.push_back(std::make_unique<RunningTween>(RunningTween{this, std::string(key), from, to, seconds, ease,
                                                                  std::move(step), std::move(done), Time::Frame()}));
}

void Component::StopTween(std::string_view key) {
    CancelNamed(gTweens, this, key);
}

namespace Scheduler {

void RunTimedCalls() {
    const double now = Time::Now();
    std::vector<TimedCall*> due;
    // Collected before any is run, so a call added meanwhile waits for the next frame even with no
    // delay. The stable sort keeps calls that are due at the same time in the order they were
    // added.
    for (const auto& call : gCalls)
        if (call->Due <= now + Slack) due.push_back(call.get());
    if (due.size() > 1) std::ranges::stable_sort(due, {}, &TimedCall::Due);
    for (TimedCall* call : due) {
        // An earlier call in this pass may have cancelled this one or destroyed its owner.
        if (!call->Owner) continue;
        // Counting from the old Due avoids drift: with a period of 1, a call due at 5 and run at
        // 5.02 is next due at 6. If a long frame ends at 8.5, Due becomes 8.5, so the missed runs
        // shrink to a single one in the next frame. A call without a period is emptied first, so
        // HasCall no longer finds it from inside.
        if (call->Period)
            call->Due = std::max(call->Due + *call->Period, now);
        else
            call->Owner = nullptr;
        call->Call();
    }
}

void RunTweens() {
    for (std::size_t index = 0; index < gTweens.size(); ++index) {
        RunningTween& tween = *gTweens[index];
        if (!tween.Owner || tween.StartFrame == Time::Frame()) continue;
        tween.Elapsed += Time::Delta();
        // A tween of zero seconds fails this test at once, so the division is never by zero.
        if (tween.Elapsed + Slack < tween.Seconds) {
            tween.Step(Blend(tween.From, tween.To, Eased(tween.Easing, tween.Elapsed / tween.Seconds)));
            continue;
        }
        tween.Step(tween.To);
        // Step may have stopped the tween or destroyed its owner, and then Done is not called.
        // Owner is emptied before Done, which may start a new tween with the same key.
        if (std::exchange(tween.Owner, nullptr) && tween.Done) tween.Done();
    }
}

void RunRoutines() {
    ResumeTasks([](const RoutineTask& task) { return task.IsDue(); });
}

void RunEndOfFrameRoutines() {
    ResumeTasks([](const RoutineTask& task) { return task.Awaited == Wait::Until::EndOfFrame; });
}

// Must not be called from a callback, since the loops above still hold pointers and references to
// the entries it frees.
void Sweep() {
    std::erase_if(gTasks, [](const auto& task) { return !task->IsLive(); });
    std::erase_if(gCalls, [](const auto& call) { return !call->Owner; });
    std::erase_if(gTweens, [](const auto& tween) { return !tween->Owner; });
}

}  // namespace Scheduler
}  // namespace Engine
