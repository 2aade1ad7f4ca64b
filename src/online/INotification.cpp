/*
 * Hands each reminder to Platform::Reminders with its delay, texts, icon and the red, green and
 * blue of its colour, and does nothing where that isn't installed. The notification type isn't
 * passed on, and Clear cancels every kind together.
 */
#include "online/INotification.h"

#include "platform/Registry.h"

namespace VarnikTowerDefence {

using Platform::Reminders;

void AndroidNotification::SetLocalNotification(NotificationType, std::chrono::seconds delay, const std::string& title,
                                               const std::string& message, Color smallIconColor,
                                               NotificationIcon smallIcon) {
    if (Platform::Has<Reminders>())
        Platform::Get<Reminders>().Send(
            delay, {title, message, smallIcon, {smallIconColor.R, smallIconColor.G, smallIconColor.B}});
}

void AndroidNotification::Clear() {
    if (Platform::Has<Reminders>()) Platform::Get<Reminders>().CancelAll();
}

}  // namespace VarnikTowerDefence
