#pragma once

#include <array>
#include <chrono>
#include <string>

namespace Platform {

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star, Gold, Tower };

struct Reminder {
    std::string Title, Message;
    // For a device that shows a small icon beside the game's own.
    NotificationIcon SmallIcon = NotificationIcon::Bell;
    std::array<float, 3> SmallIconRgb = {};
};

// Messages that the device shows later, while the player is away. One that it doesn't deliver is lost.
class Reminders {
public:
    virtual ~Reminders() = default;
    virtual void Send(std::chrono::seconds delay, const Reminder& reminder) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace Platform
