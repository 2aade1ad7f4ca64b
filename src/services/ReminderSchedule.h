#pragma once

#include <filesystem>
#include <vector>

#include "platform/Clock.h"
#include "platform/Reminders.h"

namespace Services {

// Keeps the reminders in a file, and shows them as the desktop's notifications for as long as the game runs.
class ReminderSchedule : public Platform::Reminders {
public:
    struct Entry {
        // UTC.
        Platform::Ticks Due;
        std::string Title, Message;
    };

    explicit ReminderSchedule(std::filesystem::path file);

    void Send(std::chrono::seconds delay, const Platform::Reminder& reminder) override;
    void CancelAll() override;
    // Shows, once, each reminder whose time has come.
    void ShowDue();
    // The earliest first.
    const std::vector<Entry>& Pending() const { return mPending; }

private:
    void Store() const;

    std::filesystem::path mFile;
    std::vector<Entry> mPending;
};

}  // namespace Services
