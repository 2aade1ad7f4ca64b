#pragma once

#include "progression/chests/Chest.h"

namespace VarnikTowerDefence {

class InGameNotification;
class TimedJob;

// A chest that is bought with gems, or the free one, which is claimed whenever its timer has run out.
class StoreChestUI : public Component {
public:
    explicit StoreChestUI(ChestType type) : CType(type), mIsFreeChest(type == ChestType::Free) {}

    void Init();
    int GetPrice() const;
    // The number of chests opened so far seeds the roll, so this is the chest that a purchase now would open.
    Chest GetChestInfo() const;
    // Copies of cards, and items.
    int TotalCardCount() const;
    void BuyChestClicked();
    void HelpButtonClicked();
    void NegativeFeedbackButtonIsClicked();

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    ChestType CType;
    Handle<Label> PriceText, ChestTitleText;
    Handle<Button> BuyButton, HelpButton, NegativeFeedbackButton;
    // Only the free chest has these two.
    Handle<Label> TimerText;
    Handle<InGameNotification> ChestNotif;

private:
    void InitTimedJob();
    void ResetChestTimer();
    void UpdateBuyButton();
    void EnableFreeChest();
    void OnFreeChestTimerCompleted();
    void OnFreeChestClockTick(int secondsLeft, const std::string& timeStr);

    Chest mChestInfo;
    int mPrice = 0;
    bool mFreeChestAvailable = false, mIsFreeChest;
    Handle<TimedJob> mTimedJob;
};

}  // namespace VarnikTowerDefence
