#pragma once

#include "screens/store/PackView.h"

namespace VarnikTowerDefence {

class TimedJob;

// Offers one pack over the battle.
class PackOfferPopup : public Component, public PackView {
public:
    static inline Handle<PackOfferPopup> Instance;

    // Does nothing for an offer that has run out, or for a pack without contents.
    void Open(const ConsumableItem* packItem);
    // Resumes the battle if the popup paused it; Hide doesn't.
    void Close();
    void Hide();
    void OnBuyClicked();
    void OnCloseClicked();

    void Build() override;
    void OnCreated() override;

    Handle<Label> TimerText;
    Handle<Button> CloseButton;
    Handle<GameObject> CanvasParent;

private:
    void InitTimedJob();
    void BuyCallback(bool result, const ConsumableItem* item, const std::string& info);
    void OnBuySuccess(const ConsumableItem& item);
    void OnTimerCompleted();
    void OnClockTick(int secondsLeft);
    void OnOutcomesChanged();

    std::string mStoreId;
    const ConsumableItem* mProduct = nullptr;
    Handle<TimedJob> mTimedJob;
    bool mHasPausedBattle = false;
};

}  // namespace VarnikTowerDefence
