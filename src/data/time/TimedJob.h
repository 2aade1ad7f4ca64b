#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A real-time countdown that goes on while the game is closed. Only its end time is saved, so a job that ran out
// meanwhile raises no OnCompleted: owners ask IsCompleted() when they start.
class TimedJob : public Trackable {
public:
    TimedJob(TimedJobType jobType, int seconds) : mJobType(jobType), mTimerSeconds(seconds) {}
    ~TimedJob() override { Stop(); }

    TimedJobType JobType() const { return mJobType; }
    int TimerSeconds() const { return mTimerSeconds; }
    // -1 once the end has passed.
    int GetRemainingSeconds() const;
    bool IsCompleted() const { return GetRemainingSeconds() <= 0; }

    void Start();
    void TryInit();
    void Stop() { mCoroutine.Stop(); }
    void ReCalculate() { mSecondsLeft = GetRemainingSeconds(); }
    // Stores the end of a new period.
    void Set(bool useLeapSeconds);
    int CalculateLeapSeconds() const;
    void Restart(bool useLeapSeconds);
    // With a new period.
    void Restart(int seconds);
    void InstantFinish();

    // "25:00:00"
    static std::string ClockText(int seconds);

    // Once a second, down to 0, with the seconds left and their clock text.
    Event<int, const std::string&> OnClockTick;
    // A second after the last tick. A handler may restart the job.
    Event<> OnCompleted;

private:
    Routine Clock(int run);

    TimedJobType mJobType;
    int mTimerSeconds;
    RoutineHandle mCoroutine;
    int mSecondsLeft = -1;
    int mRun = 0;
};

}  // namespace VarnikTowerDefence
