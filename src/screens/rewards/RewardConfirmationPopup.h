#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class FlyingCoinManager;

// Shows an amount that has been earned, and pays it when the player confirms: coin by coin, or at once. Quitting
// confirms it. Until it is paid the save owes it under the object's name, and the next start shows it again. Its
// object is hidden while it is closed.
class RewardConfirmationPopup : public Component {
public:
    virtual void Open(CurrencyType currType, double rewardAmount, std::function<void()> onClose);
    virtual void OnCoinCollected(double /*amount*/) {}
    virtual void OnFlyCoinsCompleted() {}
    virtual void OnGiveReward() {}
    virtual void Close();
    void OnConfirmClicked();
    // Pays whatever is still unpaid or in the air, now.
    void PayNow();

    void Build() override;
    void OnCreated() override;
    void OnQuitting() override { PayNow(); }

    Handle<Label> RewardAmountText;
    Handle<Button> ConfirmButton;
    bool UseSimpleRewarding = false;

protected:
    // Takes what has gone into the wallet off what the save owes.
    void Paid(double amount);

    double mRewardAmount = 0;
    Handle<FlyingCoinManager> mFlyCoinManager;
    std::function<void()> mOnClose;
    CurrencyType pCurrType = CurrencyType::Gold;
    // Of the usual layout; a kind with its own may leave them empty.
    Handle<Image> mHeap, mIcon;

private:
    void ShowOwed();
};

class GoldRewardConfirmationPopup : public RewardConfirmationPopup {
public:
    void OnCoinCollected(double amount) override;
    void OnFlyCoinsCompleted() override { Close(); }
};

class GemCopperRewardConfirmationPopup : public RewardConfirmationPopup {
public:
    GemCopperRewardConfirmationPopup() { UseSimpleRewarding = true; }
    void OnGiveReward() override;
    void GiveReward(int amount);
    void LateClose() { Close(); }
};

}  // namespace VarnikTowerDefence
