#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class PackSlot;
class TimedJob;

// The two packs on offer, at the top of the store. It is hidden if the store opens between two offers.
class PackShop : public Component {
public:
    void Init();
    void Hide();
    bool IsOfferActive() const { return mIsOfferActive; }

    void Build() override;

    Handle<Label> TimerText;
    std::array<Handle<PackSlot>, 2> Slots;

private:
    void ActivateNoOffer();
    void InitTimedJob();
    void OnOfferClockTick(int secondsLeft);
    void OnOfferTimerCompleted();
    void OnNoOfferClockTick(int secondsLeft);
    void OnNoOfferTimerCompleted();

    bool mIsOfferActive = false;
    Handle<TimedJob> mOfferTimedJob, mNoOfferTimedJob;
};

}  // namespace VarnikTowerDefence
