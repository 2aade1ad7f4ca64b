#pragma once

#include "data/Game.h"
#include "platform/Reminders.h"

namespace VarnikTowerDefence {

using Platform::NotificationIcon;

enum class NotificationType { None, Stuck, MaxGold, ComeGetGold, GoldBoost, FreeChest };

// A kind of device's way to remind the player of the game.
class INotification {
public:
    virtual ~INotification() = default;
    virtual void SetLocalNotification(NotificationType notificationType, std::chrono::seconds delay,
                                      const std::string& title, const std::string& message, Color smallIconColor,
                                      NotificationIcon smallIcon) = 0;
    virtual void Clear() = 0;
    // Of the reminder that opened the game.
    virtual NotificationType GetNotificationType() const = 0;
};

// Goes through Platform::Reminders, where there is one. That can't tell which reminder was tapped.
class AndroidNotification : public INotification {
public:
    void SetLocalNotification(NotificationType notificationType, std::chrono::seconds delay, const std::string& title,
                              const std::string& message, Color smallIconColor, NotificationIcon smallIcon) override;
    void Clear() override;
    NotificationType GetNotificationType() const override { return NotificationType::None; }
};

// For a device without reminders.
class IOSNotification : public INotification {
public:
    void SetLocalNotification(NotificationType, std::chrono::seconds, const std::string&, const std::string&, Color,
                              NotificationIcon) override {}
    void Clear() override {}
    NotificationType GetNotificationType() const override { return NotificationType::None; }
};

}  // namespace VarnikTowerDefence
