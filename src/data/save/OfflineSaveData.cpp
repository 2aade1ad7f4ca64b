/*
 * Resets the device-only save and records statistics events in it. Both work with the install
 * time, which is kept in seconds since the game's epoch on the local clock.
 */
#include "data/save/OfflineSaveData.h"

#include "data/save/SaveLoadManager.h"

namespace VarnikTowerDefence {
namespace {

int DayOfYear(Time::Ticks time) {
    constexpr Time::Ticks ticksPerDay = 86400 * Time::TicksPerSecond;
    // The count starts at 1: noon on January 1 is half a day into the year, which truncates to 0
    // and gives 1.
    return 1 + static_cast<int>((time - Time::ToTicks({.Year = Time::ToDate(time).Year})) / ticksPerDay);
}

}  // namespace

void StatisticsData::AddEvent(StatEventType eventType, ChestType chestType, TowerType towerType, int wave,
                              int sessionSeconds, std::string info) {
    const Time::Ticks installed = SaveLoadManager::EpochConstantDate + FirstInstallEpochTime * Time::TicksPerSecond;
    const int day = DayOfYear(Time::LocalNow()) - DayOfYear(installed);
    Events.push_back({eventType, chestType, towerType, wave, PrestigeCount, day, sessionSeconds, std::move(info)});
}

void OfflineSaveData::ResetToDefaults() {
    *this = {};
    // The default object has an install time of 0, so this call is needed to stamp the current
    // one.
    ResetToCloudSaveDefaults();
}

void OfflineSaveData::ResetToCloudSaveDefaults() {
    // Only the entries for the members reset below are cleared; anything else in Beyond is kept.
    if (Beyond.IsObject())
        for (const char* member : {"OfflineTime", "PrestigeTowers", "StatData"}) Beyond.Set(member, Engine::Json());
    PrestigeTowers.clear();
    OfflineTime = {};
    const std::int64_t seconds = (Time::LocalNow() - SaveLoadManager::EpochConstantDate) / Time::TicksPerSecond;
    StatData = {.FirstInstallEpochTime = SaturatingInt(static_cast<double>(seconds))};
}

}  // namespace VarnikTowerDefence
