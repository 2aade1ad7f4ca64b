/*
 * Plans reminders from the state of the save at the moment the app is paused, and clears them when
 * it comes back. AutoInit runs after the game has loaded and creates mNotification only if the
 * save says reminders were offered; until then a pause does nothing. On a pause the delays are
 * worked out first, each moved out of the night hours, and then the reminders are set with them.
 * On return the page to open is settled before the reminders are cancelled.
 */
#include "online/NotificationScheduleManager.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"

namespace VarnikTowerDefence {

using namespace std::chrono_literals;

namespace {

constexpr Color TowerBlue{0, 0.6f, 1}, GoldYellow{1, 0.65f, 0.01f};
constexpr int QuietFromHour = 23, QuietUntilHour = 10;
constexpr int ShortestBoostSeconds = 2;

// Where the towers will stop getting on by themselves.
int StuckStage() {
    // Adds the waves the towers can still clear offline to the present level, then turns that
    // total into a stage. The addition saturates so that a huge number of waves can't overflow the
    // int. The wave and the time are filled in too but not needed here.
    const int level = StageController::Instance->TotalLevel();
    int waves = 0, stage = 0, wave = 0;
    double time = 0;
    metaManager::current->calculateOfflineWavesForNotification(
        level, GlobalMetaController::Instance->GetLevel(GlobalMetaType::EnemyHealthReducer), waves, time);
    StageController::CalculateStageAndWave(SaturatingAdd(level, waves), stage, wave);
    return StageController::MaxStageCap(stage);
}

}  // namespace

void NotificationScheduleManager::OnCreated() {
    Instance = this;
    // AutoInit reads the save, so it has to wait until loading is done.
    CoreGameController::Instance->OnCoreGameAfterLoadInit.Subscribe(this, &NotificationScheduleManager::AutoInit);
}

void NotificationScheduleManager::AutoInit() {
    if (!SaveLoadManager::Instance->OfflineSaveData()->IsNotifOffered) return;
    mNotification = std::make_unique<AndroidNotification>();
    // Also at launch, so that reminders left from the last run don't appear during play.
    ConsumeNotifications();
}

void NotificationScheduleManager::OnAppPaused(bool paused) {
    if (mNotification) paused ? SetupLocalNotifications() : ConsumeNotifications();
}

void NotificationScheduleManager::ConsumeNotifications() {
    DeterminePageToOpen();
    mNotification->Clear();
}

void NotificationScheduleManager::DeterminePageToOpen() {
    ClickedNotification = mNotification->GetNotificationType();
    mLatestNotifPage = ClickedNotification == NotificationType::FreeChest ? NotifPage::StoreFreeChest : NotifPage::None;
    CoreGameController::Instance->StartNotificationPageRoutine();
}

void NotificationScheduleManager::SetupLocalNotifications() {
    using enum NotificationType;
    // Clearing first keeps reminders from piling up if the app is paused twice without a return
    // between.
    mNotification->Clear();
    // Must come before the calls below, which read the delay fields it sets. They are worked out
    // anew on each pause, as they depend on the local time and the save.
    SetNotificationTimes();
    mNotification->SetLocalNotification(Stuck, StuckNotifDelay, "Help 😟",
                                        fmt::format("Your towers are stuck at stage: {}", StuckStage()), TowerBlue,
                                        NotificationIcon::Tower);
    mNotification->SetLocalNotification(MaxGold, MaxGoldNotifDelay, "Maximum Gold 😀",
                                        "Your treasury is full, come and claim your gold!", GoldYellow,
                                        NotificationIcon::Gold);
    mNotification->SetLocalNotification(ComeGetGold, ComeGetGoldNotifDelay, "Where are you? 💤",
                                        "Come and get your gold!", GoldYellow, NotificationIcon::Gold);
    const SaveData& save = *SaveLoadManager::Instance->SaveData();
    // The free chest is mentioned only to players whose best stage has reached the one given for
    // the store.
    if (save.StageDat.MaxStage >= metaManager::current->getStoreStage())
        mNotification->SetLocalNotification(FreeChest, FreeChestDelay, "Free Chest! 😀",
                                            "Hurry, get your Free Chest now!", TowerBlue, NotificationIcon::Tower);
    if (save.BoostDat.DoubleGoldTime >= ShortestBoostSeconds)
        mNotification->SetLocalNotification(GoldBoost, GoldBoostNotifDelay, "Double Gold Boost expired 😟",
                                            "Come back and reboost your gold!", GoldYellow, NotificationIcon::Gold);
}

void NotificationScheduleManager::SetNotificationTimes() {
    StuckNotifDelay = AdjustForDontDisturbZone(2h);
    MaxGoldNotifDelay = AdjustForDontDisturbZone(48h);
    ComeGetGoldNotifDelay = AdjustForDontDisturbZone(24h);
    GoldBoostNotifDelay = AdjustForDontDisturbZone(CalculateDoubleGoldDelay());
    FreeChestDelay = AdjustForDontDisturbZone(CalculateFreeChestDelay());
}

// The reminder comes 10 minutes after the boost ends, and never sooner than 30 minutes from now: a
// boost of 300 seconds counts as 1200 and gives 1800, while one of 3600 gives 4200.
NotificationScheduleManager::Delay NotificationScheduleManager::CalculateDoubleGoldDelay() {
    const int boost = SaveLoadManager::Instance->SaveData()->BoostDat.DoubleGoldTime;
    return Delay(std::max(boost, MinNotifDelaySeconds)) + Delay(MinDelayBetweenNotifs);
}

// A chest that is ready, or nearly so, still waits 20 minutes, so the player isn't called back
// right after leaving.
NotificationScheduleManager::Delay NotificationScheduleManager::CalculateFreeChestDelay() {
    return Delay(std::max(TimeManager::Instance->GetTimedJob(TimedJobType::FreeChest)->GetRemainingSeconds(),
                          MinNotifDelaySeconds));
}

// Whole hours are added, so the minutes stay. A reminder due at 23:40 gets 24 + 10 - 23 = 11 hours
// and comes at 10:40; one due at 04:15 gets 6 and comes at 10:15. At 14:00 the difference is
// negative, and max makes it 0.
NotificationScheduleManager::Delay NotificationScheduleManager::AdjustForDontDisturbZone(Delay ts) {
    // The delay is turned from seconds into the ticks that LocalNow counts in, to find the local
    // hour at which the reminder would come.
    const int hour = Time::ToDate(Time::LocalNow() + ts.count() * Time::TicksPerSecond).Hour;
    if (hour >= QuietFromHour) return ts + std::chrono::hours(24 + QuietUntilHour - hour);
    return ts + std::chrono::hours(std::max(QuietUntilHour - hour, 0));
}

}  // namespace VarnikTowerDefence
