#pragma once

#include "data/Game.h"
#include "screens/rewards/VideoOfferPopup.h"

namespace VarnikTowerDefence {

class RewardConfirmationPopup;

// Welcomes the player back with the gold that their towers earned.
class OfflineGoldPopup : public VideoOfferPopup {
public:
    static constexpr int VideoFactor = 4;

    // Adds to an amount that is still waiting for its answer, in this game or since the last.
    void Open(double goldAmount, int wavesPassed);
    // Until the last coin has landed, also those of the popup after a video.
    bool IsOpen() const { return mIsOpen; }

    void Build() override;

    Handle<Label> GoldAmountText, WavesPassedText;
    Handle<RewardConfirmationPopup> DoubleGoldConfirmationPopup;

private:
    void OfferAgain(const OwedRewardData& owed) override;
    void PayPlain() override;
    void PayMultiplied() override;
    void Finish();

    Handle<Image> mIcon;
    double mGoldAmount = 0;
    int mWavesPassed = 0;
    bool mIsOpen = false;
};

}  // namespace VarnikTowerDefence
