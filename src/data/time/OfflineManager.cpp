#include "data/time/OfflineManager.h"

#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/GameClock.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr double MaxPaidMinutes = 2880;

Platform::Preferences& Store() {
    return Platform::Get<Platform::Preferences>();
}

int ItemMinutes(ItemType type) {
    return ItemManager::Instance ? ItemManager::Instance->GetRemainingTime(type) / 60 : 0;
}

}  // namespace

void OfflineManager::OnCreated() {
    Instance = this;
    if (CoreGameController::Instance)
        CoreGameController::Instance->OnCoreGameAfterLoadInit.Subscribe(this, &OfflineManager::Init);
}

void OfflineManager::Init() {
    // A reload is no absence, unless the player left before its start-up.
    if (mStarted && !mIsJustSaved) return;
    mStarted = SaveLoadManager::Instance;
    CompareTime();
}

// A clock set ahead while the player plays takes the game's time with it, but the player isn't away: the time of
// leaving that a kill would leave behind moves on with it at once, as a quit's would.
void OfflineManager::OnFrame() {
    GameClock::Now();
    if (!GameClock::TakeJumpAhead() || !mStarted || mIsJustSaved) return;
    RenewTimeWhilePlaying();
    Store().Flush();
}

void OfflineManager::OnAppPaused(bool paused) {
    if (paused) {
        Leave();
        mIsJustCompared = false;
    } else if (mStarted && metaManager::current->IsReady()) {
        CompareTime();
    }
}

// Before the first comparison the stored time is still that of an unpaid absence.
void OfflineManager::Leave() {
    if (mStarted && !std::exchange(mIsJustSaved, true)) SaveTime();
}

// A game that is killed leaves at its last save: the minutes of the boosts and timed items go with the time of
// leaving, so that the absence after it earns what one after a quit at that moment would.
void OfflineManager::RenewTimeWhilePlaying() const {
    if (!mStarted || mIsJustSaved) return;
    GameClock::Note();
    if (CoreGameController::Instance && CoreGameController::Instance->HasStartedUp()) SaveOfflineMinutes();
}

void OfflineManager::SaveTime() {
    GameClock::Note();
    Store().Flush();
}

Time::Ticks OfflineManager::LoadSavedTime() {
    const std::string text = Store().Get(DateSaveStr);
    if (text.empty()) return GameClock::Now();
    if (const std::optional<Time::Ticks> ticks = GameClock::Read(text)) return *ticks;
    Log::Error("Invalid time format: " + text);
    return GameClock::Now();
}

void OfflineManager::CompareTime() {
    if (std::exchange(mIsJustCompared, true)) return;
    mIsJustSaved = false;
    const double away = static_cast<double>(GameClock::Now() - LoadSavedTime()) / Time::TicksPerSecond;
    if (away <= MinTimeDif) return;

    // An item that ran out while the player was away adds nothing to it, whether the game was closed or minimised.
    if (ActivePeriodicItemsManager::Instance) ActivePeriodicItemsManager::Instance->EndThoseRunOut();
    double gold = 0;
    int waves = 0;
    CalculateOfflineEarnings(away, gold, waves);
    gold *= BonusManager::GetGoldBonusForOfflineEarning();
    if (gold > 0) CoreGameController::Instance->ApplyOfflineProgress(gold, waves);
    if (SaveLoadManager::Instance->SaveData()->PData.CurrentGamePhase == GamePhase::GameStart) ShortenBoosts(away);
}

// In the same write as the gold that the absence pays, so that no kill or quit after it gives the time back.
void OfflineManager::ShortenBoosts(double secondsAway) {
    SaveLoadManager::Instance->SetOfflineTimeOnBoosts(SaturatingInt(secondsAway));
    SaveLoadManager::Instance->RequestSave();
    OnTimeCompared.Raise(secondsAway);
}

void OfflineManager::CalculateOfflineEarnings(double offlineSeconds, double& offlineGold, int& offlineWavePass) {
    const OfflineTimeData boosts = SaveLoadManager::Instance->OfflineSaveData()->OfflineTime;
    metaManager::current->calculateOfflineMeta(
        StageController::Instance->TotalLevel(), std::min(offlineSeconds / 60, MaxPaidMinutes), boosts.GoldBoostMinutes,
        boosts.DoubleAttackMinutes, boosts.FastForwardMinutes,
        GlobalMetaController::Instance->GetLevel(GlobalMetaType::EnemyHealthReducer), offlineGold, offlineWavePass);
}

void OfflineManager::SaveOfflineMinutes() {
    SaveLoadManager& save = *SaveLoadManager::Instance;
    save.SetOfflineTimes(save.SaveData()->BoostDat.DoubleGoldTime / 60, ItemMinutes(ItemType::AttackSpeedTier1),
                         ItemMinutes(ItemType::FastForwardTier1));
}

}  // namespace VarnikTowerDefence
