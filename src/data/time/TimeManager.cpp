#include "data/time/TimeManager.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr int Minute = 60, Hour = 3600;

double EpochNow() {
    const auto wholeSeconds = (Time::UtcNow() - SaveLoadManager::EpochConstantDate) / Time::TicksPerSecond;
    return static_cast<double>(wholeSeconds);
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
    return std::max(-1, SaturatingInt(epochTime - EpochNow()));
}

int TimeManager::CalculateFutureEpochTime(int timeInSeconds) {
    return SaturatingInt(EpochNow() + timeInSeconds);
}

}  // namespace VarnikTowerDefence
