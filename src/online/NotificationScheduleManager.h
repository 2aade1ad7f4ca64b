#pragma once

#include "online/INotification.h"

namespace VarnikTowerDefence {

enum class NotifPage { None, StoreFreeChest, StorePack };

// Schedules up to five reminders when the player leaves, none of them at night, and cancels them on return. It begins
// once the battle has switched reminders on for this device.
class NotificationScheduleManager : public Component {
public:
    using Delay = std::chrono::seconds;

    static inline Handle<NotificationScheduleManager> Instance;
    static constexpr int MinNotifDelaySeconds = 1200, MinDelayBetweenNotifs = 600;

    void FirstTimeSetup() { AutoInit(); }
    void AutoInit();
    NotifPage LatestNotifPage() const { return mLatestNotifPage; }
    // What would fall between 23:00 and 09:59 waits until the hour from 10:00.
    static Delay AdjustForDontDisturbZone(Delay ts);

    void OnCreated() override;
    void OnAppPaused(bool paused) override;

    Delay StuckNotifDelay{}, MaxGoldNotifDelay{}, ComeGetGoldNotifDelay{}, GoldBoostNotifDelay{}, FreeChestDelay{};
    NotificationType ClickedNotification = NotificationType::None;

private:
    void ConsumeNotifications();
    void DeterminePageToOpen();
    void SetupLocalNotifications();
    void SetNotificationTimes();
    static Delay CalculateDoubleGoldDelay();
    static Delay CalculateFreeChestDelay();

    // None while reminders are off.
    std::unique_ptr<INotification> mNotification;
    NotifPage mLatestNotifPage = NotifPage::None;
};

}  // namespace VarnikTowerDefence
