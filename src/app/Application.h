#pragma once

#include "platform/desktop/Profile.h"

namespace Services {
class ReminderSchedule;
}

namespace App {

// The game on a profile: what the window and the playtest driver share. The caller installs the clock, the device and
// the audio first, and a display if it wants pictures.
class Application {
public:
    // Asks for the splash scene. Throws std::runtime_error if something that the game needs is missing.
    explicit Application(const Platform::Profile& profile);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Called about once a second while the game is minimised.
    void WhileMinimised();
    // As when the player closes the window.
    void Quit();

private:
    Services::ReminderSchedule* mReminders;
};

}  // namespace App
