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

    // Away from the field: BotErrands.cpp.
    bool ClaimQuest();
    bool UpgradeCard();
    bool GoToVillage();
    bool ActInVillage();
    bool SpendOrbs();
    bool MakePrestige();
    void ChooseCards();
    bool IsStalled();
    // Taps each as it appears, and gives up at one that doesn't.
    bool TapThrough(std::initializer_list<std::string> targets);

    Driver& mDriver;
    std::optional<double> mBossLeftAt;
    int mStage = 0;
    double mStageBeganAt = 0;
};

}  // namespace Playtest
