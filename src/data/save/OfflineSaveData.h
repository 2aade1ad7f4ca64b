// The save document that never leaves the device. Names and order of the fields are the stored form.
#pragma once

#include "data/save/SaveData.h"

namespace VarnikTowerDefence {

// What was left of the boosts at the last pause.
struct OfflineTimeData {
    void SetTimes(int goldBoost, int doubleAttack, int fastForward) { *this = {goldBoost, doubleAttack, fastForward}; }

    int GoldBoostMinutes = 0, DoubleAttackMinutes = 0, FastForwardMinutes = 0;
};

struct StatEventData {
    StatEventType EventType = {};
    ChestType ChestT = {};
    TowerType TowerT = {};
    int Wave = 0, Prestige = 0, Day = 0, SessionSeconds = 0;
    std::string Info;
};

struct StatisticsData {
    void AddEvent(StatEventType eventType, ChestType chestType, TowerType towerType, int wave, int sessionSeconds,
                  std::string info);

    // On the local clock, unlike every other epoch time.
    int FirstInstallEpochTime = 0;
    double MaxGold = 0, MaxOrb = 0;
    std::int64_t MaxGem = 0, MaxCopper = 0;
    int MaxStage = 0, MaxWave = 0, PrestigeCount = 0, LastPrestigeWave = 0, LastPrestigeWaveDiff = 0, SessionCount = 0;
    std::vector<StatEventData> Events;
};

struct OfflineSaveData {
    void ResetToDefaults();
    // Forgets what belongs to the run that a cloud copy replaces.
    void ResetToCloudSaveDefaults();

    bool IsFacebookLinked = false, HasRated = false, IsNotifOffered = false;
    OfflineTimeData OfflineTime;
    // Shown on the land that the last prestige left behind.
    std::vector<TowerData> PrestigeTowers;
    StatisticsData StatData;
    // Not a member of the stored form: what a newer build stored in it that this one doesn't read, as in SaveData.
    Engine::Json Beyond;
};

}  // namespace VarnikTowerDefence
