#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class DoubleGoldPopup;
class RewardedPopup;

// The button of a timed boost. A video starts the boost, which counts down in real time and is kept in the save.
class DoubleBoost : public Component {
public:
    static constexpr int MaxStackSeconds = 86'400, MaxSpeedBoostAllowed = 2;

    explicit DoubleBoost(DoubleBoostType boostType) : BoostType(boostType) {}

    void Init();
    void ResetDefaults();
    void UpdateBoostStatus();
    void Unlock();
    void OnBoostClick();
    // Gold adds to what is left; the others start afresh.
    void OnBoostConfirmed();
    void Activate(int seconds);
    void Deactivate();

    void Build() override;
    void OnCreated() override;

    Handle<Button> BoostButton;
    Handle<Label> BoostText, OpensAt;
    DoubleBoostType BoostType;
    // The gold boost has the second, the others the first.
    Handle<RewardedPopup> BoostPopup;
    Handle<VarnikTowerDefence::DoubleGoldPopup> DoubleGoldPopup;
    Handle<GameObject> LockObject;
    int DurationSeconds = 300;
    std::string DeactivatedTitle = "4X Boost";

private:
    void SetNonstackableBoostInteractable(bool isInteractable);
    Routine BoostRoutine();

    static inline int mSpeedBoostPressedThisSession = 0;
    RoutineHandle mCountdown;
    int mSecondsLeft = 0;
    bool mUnlocked = false;
};

}  // namespace VarnikTowerDefence
