/*
 * Runs a countdown whose end lives in the save, and a routine that reports it second by second.
 * Start reads the seconds left from the record, so a new period must be stored before it, as both
 * Restarts do. Each Start also raises the run number, by which an older clock knows to quit.
 */
#include "data/time/TimedJob.h"

#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"

namespace VarnikTowerDefence {
namespace {

const TimedJobData* RecordOf(TimedJobType type) {
    return FindRecord(SaveLoadManager::Instance->SaveData()->TimedJobs, &TimedJobData::JobType, type);
}

}  // namespace

int TimedJob::GetRemainingSeconds() const {
    if (const TimedJobData* record = RecordOf(mJobType))
        return TimeManager::CalculateRemainingSeconds(record->EpochTime);
    Log::Warning("TimedJob is used without being set! : " + NameOf(mJobType));
    return -1;
}

void TimedJob::Start() {
    TryInit();
    Stop();
    ReCalculate();
    const int run = ++mRun;
    const RoutineHandle clock = TimeManager::Instance->StartRoutine(Clock(run));
    // The first tick is raised inside that call, and its handler may have started a newer clock.
    if (run == mRun) mCoroutine = clock;
}

// A saved record is kept, so a countdown begun earlier goes on; only a job without one gets a full
// period.
void TimedJob::TryInit() {
    if (!RecordOf(mJobType)) Set(false);
}

void TimedJob::Set(bool useLeapSeconds) {
    const int leap = useLeapSeconds ? CalculateLeapSeconds() : 0;
    SaveLoadManager::Instance->SetTimedJob(mJobType, std::max(mTimerSeconds - leap, 0));
}

int TimedJob::CalculateLeapSeconds() const {
    return std::max(0, std::min(-GetRemainingSeconds(), SaturatingMultiply(2, mTimerSeconds)));
}

void TimedJob::Restart(bool useLeapSeconds) {
    Set(useLeapSeconds);
    Start();
}

void TimedJob::Restart(int seconds) {
    mTimerSeconds = seconds;
    Restart(false);
}

void TimedJob::InstantFinish() {
    SaveLoadManager::Instance->SetTimedJob(mJobType, 0);
    Start();
}

// Hours don't wrap into days: 90061 gives 25:01:01.
std::string TimedJob::ClockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Routine TimedJob::Clock(int run) {
    while (mSecondsLeft >= 0) {
        OnClockTick.Raise(mSecondsLeft, ClockText(mSecondsLeft));
        // A handler that restarts the job during the first tick can't stop this routine, whose
        // handle isn't stored yet.
        if (run != mRun) co_return;
        --mSecondsLeft;
        co_await RealSeconds(1);
        // Each wait runs over by part of a frame, which would add up to minutes in a day.
        mSecondsLeft = std::min(mSecondsLeft, std::max(GetRemainingSeconds(), 0));
        // Below 0 only after the tick for 0: a wait that overran the end was raised to 0 above, so
        // that tick still comes.
        if (mSecondsLeft < 0) {
            OnCompleted.Raise();
            co_return;
        }
    }
}

}  // namespace VarnikTowerDefence
