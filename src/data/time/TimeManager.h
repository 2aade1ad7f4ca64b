#pragma once

#include <map>

#include "data/Game.h"
#include "data/time/TimedJob.h"

namespace VarnikTowerDefence {

// Owns one timed job of each type, and converts between seconds from now and saved end times.
class TimeManager : public Component {
public:
    static inline Handle<TimeManager> Instance;
    static constexpr int DayToSeconds = 86400;

    void Init();
    void InitTimedJobs();
    // None before Init.
    TimedJob* GetTimedJob(TimedJobType jobType);
    void RecalculateTimes();

    // -1 for a time that has passed.
    static int CalculateRemainingSeconds(int epochTime);
    // How far a time lies ahead of now, or behind it if negative: within 68 years either way.
    static int CalculateSecondsAhead(int epochTime);
    static int CalculateFutureEpochTime(int timeInSeconds);

    void OnCreated() override { Instance = this; }
    void OnAppPaused(bool paused) override;

private:
    std::map<TimedJobType, TimedJob> mTimedJobs;
    bool mInited = false;
};

}  // namespace VarnikTowerDefence
