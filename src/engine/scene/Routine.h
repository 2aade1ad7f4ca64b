#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineTask;

// What a routine can co_await, besides another Routine. Each lets at least the rest of the current phase pass.
struct Wait {
    enum class Until { NextFrame, EndOfFrame, GameSeconds, RealSeconds };
    Until Kind;
    float Seconds = 0;
};
inline Wait NextFrame() {
    return {Wait::Until::NextFrame};
}
inline Wait EndOfFrame() {
    return {Wait::Until::EndOfFrame};
}
inline Wait GameSeconds(float seconds) {
    return {Wait::Until::GameSeconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Until::RealSeconds, seconds};
}

// A coroutine for Component::StartRoutine, whose frame the scheduler owns. Pass it values: references and lambda
// captures dangle after its first wait.
class [[nodiscard]] Routine {
public:
    // The language chooses these names.
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);

        RoutineTask* Task = nullptr;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

private:
    friend struct RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> frame) : mFrame(frame) {}

    std::coroutine_handle<promise_type> mFrame;
};

// Names a started routine. It is true while that runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : mTask(std::move(task)) {}

    explicit operator bool() const;
    // Only marks it, so a routine may stop itself; it then ends at its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineTask> mTask;
};

}  // namespace Engine
