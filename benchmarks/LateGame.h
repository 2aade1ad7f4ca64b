#pragma once

#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "data/Game.h"
#include "platform/Headless.h"

namespace VarnikTowerDefence {

// The real game on a temporary profile and a virtual clock: the last land, with a tower on each of its seven spots.
class LateGame {
public:
    LateGame();
    ~LateGame();

    // From the stored profile up to the battle's first frame.
    void Launch();
    void Close();
    void Step();
    void Pass(double seconds);
    void WaitForStartUp();
    // Adds enemies of every kind that walk the road and never fall, and lets them spread along it.
    void Crowd(int enemies);
    // Draws at 540 by 960 and waits until the picture is complete. Returns the number of batches.
    int Draw();

private:
    const std::filesystem::path mFolder;
    Platform::Profile mProfile;
    Platform::ManualClock& mClock;
    std::optional<App::Application> mGame;
};

}  // namespace VarnikTowerDefence
