/*
 * Offers the gold earned while away, plain or multiplied by a video, on top of the offer logic in
 * VideoOfferPopup. Open merges the new amount with what the save still owes and passes the sum to
 * Offer. The answer then leads to PayPlain, which flies coins from here, or to PayMultiplied,
 * which leaves payment to a second popup. Both end in Finish.
 */
#include "screens/rewards/OfflineGoldPopup.h"

#include "data/save/SaveData.h"
#include "data/util/Extensions.h"
#include "online/AnalyticsManager.h"
#include "online/purchases/PackOfferManager.h"
#include "screens/rewards/RewardConfirmationPopup.h"
#include "screens/rewards/RewardParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void OfflineGoldPopup::Build() {
    Add(Popup(Ribbon("Welcome back!"),
              Column(OnRays(Icon(RewardParts::HeapOf(CurrencyType::Gold), 230), 380),
                     RewardParts::Amount(mIcon, GoldAmountText),
                     Row(PaperText("Waves cleared by your towers:"), Caption().Bind(WavesPassedText)).Gap(8),
                     Row(TextButton("Collect", Tone::Neutral).Grow().Bind(TakeButton),
                         VideoButton(fmt::format("x{}", VideoFactor)).Named("DoubleUp").Grow().Bind(WatchButton))
                         .Gap(20)
                         .FillX())));
    DoubleGoldConfirmationPopup = AddScreen<GoldRewardConfirmationPopup>("OfflineGoldReward", DrawOrder::Popups);
}

void OfflineGoldPopup::Open(double goldAmount, int wavesPassed) {
    // Gold from an earlier answer is paid out first. Otherwise coins still in the air would remain
    // in the debt read below and be offered a second time.
    LandCoins();
    DoubleGoldConfirmationPopup->PayNow();
    // Unpaid, that is unanswered now or by the last game.
    const OwedRewardData* owed = Owed();
    // With 500 gold and 3 waves owed, a new 200 gold and 2 waves make an offer of 700 and 5. Offer
    // then stores the sum in place of the old debt.
    mGoldAmount = goldAmount + (owed ? owed->Amount : 0);
    mWavesPassed = SaturatingAdd(wavesPassed, owed ? owed->Waves : 0);
    GoldAmountText->SetText(Extensions::ToStringNotation(mGoldAmount));
    WavesPassedText->SetText(std::to_string(mWavesPassed));
    mIsOpen = true;
    Offer(RewardedVideoType::OfflineGold, CurrencyType::Gold, mGoldAmount, mWavesPassed);
}

void OfflineGoldPopup::OfferAgain(const OwedRewardData&) {
    // Zeros, because Open adds the owed amount itself; passing it in would count it twice.
    Open(0, 0);
}

void OfflineGoldPopup::PayPlain() {
    FlyGold(mGoldAmount, mIcon->Object().Parent(), [this] {
        Close();
        Finish();
    });
    AnalyticsManager::Current->onOfflineGoldEarned(mGoldAmount, false);
}

void OfflineGoldPopup::PayMultiplied() {
    // An offer of 700 opens the second popup with 2800, which that popup then owes under its own
    // name.
    DoubleGoldConfirmationPopup->Open(CurrencyType::Gold, mGoldAmount * VideoFactor, [this] { Finish(); });
    AnalyticsManager::Current->onOfflineGoldEarned(mGoldAmount * VideoFactor, true);
}

// The offer waits a frame, in case the next absence or the end of the game has cut this one short.
void OfflineGoldPopup::Finish() {
    mIsOpen = false;
    CallLater("TryShowPackOffer", 0, [] { PackOfferManager::Instance->TryShowOffer(); });
}

}  // namespace VarnikTowerDefence
