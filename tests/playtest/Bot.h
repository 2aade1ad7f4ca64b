#pragma once

#include "playtest/Driver.h"

namespace Playtest {

// Plays like a sensible player. It reads the game's state to decide, but acts only through the driver's finger.
class Bot {
public:
    explicit Bot(Driver& driver) : mDriver(driver) {}

    // Each lets a little time pass.
    void TakeTurn();
    void SlashOrWait();

private:
    // These tell whether they did something.
    bool AnswerWhatIsOpen();
    bool CallBossBack();
    bool OpenChest();
    bool Build();
    bool Upgrade();
    bool Tap(std::optional<Vec2> point);

    Driver& mDriver;
    std::optional<double> mBossLeftAt;
};

}  // namespace Playtest
