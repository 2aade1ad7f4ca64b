#include "data/time/TimeManager.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/GameClock.h"

namespace VarnikTowerDefence {
namespace {

constexpr int Minute = 60, Hour = 3600;
// Never a moment: a saved time that was never set, or cleared.
constexpr int NoTime = 0;

// Saved times are whole seconds of the game's time from 2010 in an int, which runs out in January 2078. From then on
// they wrap around, and a saved time is read as the moment with the same low 32 bits that is at most a year ahead of
// now, or else the latest one before it, so that no timer ends early whatever the year. Nothing that the game times
// lasts a year, while the game's time may run far ahead of times saved long ago (a clock set ahead, then back and put
// right while the game was closed): such a time reads as past as long as it is less than 135 years behind.
constexpr std::uint32_t LatestAhead = 365 * 24 * Hour;

std::uint32_t EpochNow() {
    const auto wholeSeconds = (GameClock::Now() - SaveLoadManager::EpochConstantDate) / Time::TicksPerSecond;
    return static_cast<std::uint32_t>(wholeSeconds);
}

}  // namespace

void TimeManager::Init() {
    InitTimedJobs();
    mInited = true;
}

void TimeManager::InitTimedJobs() {
    const metaManager& balance = *metaManager::current;
    const std::pair<TimedJobType, int> periods[] = {
        {TimedJobType::FreeChest, SaturatingMultiply(balance.getFreeChestTimeMinutes(), Minute)},
        {TimedJobType::DailyDeal, SaturatingMultiply(balance.getDailyDealTimeHours(), Hour)},
        {TimedJobType::PackOffer, SaturatingMultiply(balance.getPackOfferTimeHours(), Hour)},
        {TimedJobType::PackSleep, 0},
        {TimedJobType::MineGem1, SaturatingMultiply(balance.getGemMineTimerMinutes(1), Minute)},
        {TimedJobType::MineCoppper1, SaturatingMultiply(balance.getCopperMineTimerMinutes(), Minute)},
        {TimedJobType::ItemProduct, 0}};
    mTimedJobs.clear();
    for (const auto& [type, seconds] : periods) mTimedJobs.try_emplace(type, type, seconds).first->second.Start();
}

TimedJob* TimeManager::GetTimedJob(TimedJobType jobType) {
    const auto found = mTimedJobs.find(jobType);
    return found == mTimedJobs.end() ? nullptr : &found->second;
}

void TimeManager::RecalculateTimes() {
    for (auto& [type, job] : mTimedJobs) job.ReCalculate();
}

void TimeManager::OnAppPaused(bool paused) {
    if (!paused && mInited) RecalculateTimes();
}

int TimeManager::CalculateRemainingSeconds(int epochTime) {
    if (epochTime == NoTime) return -1;
    const std::uint32_t ahead = static_cast<std::uint32_t>(epochTime) - EpochNow();
    return ahead <= LatestAhead ? static_cast<int>(ahead) : -1;
}

int TimeManager::CalculateSecondsAhead(int epochTime) {
    if (epochTime == NoTime) return 0;
    return static_cast<int>(static_cast<std::uint32_t>(epochTime) - EpochNow());
}

int TimeManager::CalculateFutureEpochTime(int timeInSeconds) {
    return static_cast<int>(EpochNow() + static_cast<std::uint32_t>(timeInSeconds));
}

}  // namespace VarnikTowerDefence
