#pragma once

#include "data/Game.h"
#include "data/time/GameClock.h"

namespace VarnikTowerDefence {

class SaveLoadManager;

// Notes when the player leaves, and on their return pays what the towers would have earned meanwhile.
class OfflineManager : public Component {
public:
    static inline Handle<OfflineManager> Instance;
    static constexpr const char* DateSaveStr = GameClock::SeenKey;
    // Seconds; only a longer absence is paid.
    static constexpr double MinTimeDif = 180;

    // Compares once in a run of the program.
    void Init();
    void MakePrestige() { SaveTime(); }
    static void SaveTime();
    // In the game's time; now, if none is stored.
    static Time::Ticks LoadSavedTime();
    void CompareTime();
    static void CalculateOfflineEarnings(double offlineSeconds, double& offlineGold, int& offlineWavePass);
    static void SaveOfflineMinutes();
    // Goes with every write of the save, so that after a crash an absence isn't paid twice and is valued with the
    // boosts as they were then, and with a clock set ahead while playing. Doesn't flush.
    void RenewTimeWhilePlaying() const;

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override { Leave(); }
    void OnAppPaused(bool paused) override;

    // With the seconds away, once they have been taken off the boosts.
    Event<double> OnTimeCompared;

private:
    void Leave();
    void ShortenBoosts(double secondsAway);

    // Set by the first comparison. The save manager lives exactly as long as the run, across scene loads.
    static inline Handle<SaveLoadManager> mStarted;
    bool mIsJustCompared = false, mIsJustSaved = false;
};

}  // namespace VarnikTowerDefence
