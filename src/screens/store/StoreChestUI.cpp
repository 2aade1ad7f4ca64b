/*
 * Sells a chest for gems, or gives one away each time a timer has run out. mIsFreeChest chooses
 * between the two: a paid chest depends on the gem balance, a free one on mFreeChestAvailable,
 * which the timer's handlers set. UpdateBuyButton turns either condition into the state of the
 * buttons and has to follow a change to it. A click draws the contents, takes the gems, opens the
 * chest and reports it.
 */
#include "screens/store/StoreChestUI.h"

#include "battle/BonusManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/InGameNotification.h"
#include "hud/dialogs/InfoPopup.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "online/AnalyticsManager.h"
#include "online/backend/PlayfabManager.h"
#include "screens/chests/ChestOpenUI.h"
#include "screens/store/StoreParts.h"

namespace VarnikTowerDefence {

void StoreChestUI::OnCreated() {
    BuyButton->OnClick.Subscribe(this, &StoreChestUI::BuyChestClicked);
    HelpButton->OnClick.Subscribe(this, &StoreChestUI::HelpButtonClicked);
    NegativeFeedbackButton->OnClick.Subscribe(this, &StoreChestUI::NegativeFeedbackButtonIsClicked);
}

void StoreChestUI::OnStarted() {
    // The event's arguments are ignored; the button asks for the balance itself.
    CurrencyManager::Instance->OnGemChanged.Subscribe(this, [this](auto&&...) { UpdateBuyButton(); });
}

void StoreChestUI::Init() {
    // Assumed unavailable until InitTimedJob finds the timer completed.
    mFreeChestAvailable = false;
    // Set before UpdateBuyButton, which compares it with the player's gems.
    mPrice = GetPrice();
    UpdateBuyButton();
    if (mIsFreeChest) InitTimedJob();
    ChestTitleText->SetText(Chest::GetChestName(CType));
    PriceText->SetText(mIsFreeChest ? "FREE" : Extensions::ToStringNotation(mPrice));
    mChestInfo = GetChestInfo();
}

int StoreChestUI::GetPrice() const {
    return metaManager::current->getStoreChestGemPrice(CType);
}

Chest StoreChestUI::GetChestInfo() const {
    // The contents depend on the number of chests opened and on the gold bonus, so a stored result
    // goes out of date.
    return {CType,
            metaManager::current->getChestContents(CType, SaveLoadManager::Instance->SaveData()->OpenedChestCount, 0,
                                                   BonusManager::GetGoldBonus())};
}

// Adds up copies, not entries: 10 of one card, 5 of another and 3 of an item make 18. Other kinds
// of content, such as currency, add nothing.
int StoreChestUI::TotalCardCount() const {
    int count = 0;
    for (const auto& content : mChestInfo.Contents) {
        if (content->ContentType == ChestContentType::Card) count += static_cast<const ChestCard&>(*content).Amount;
        if (content->ContentType == ChestContentType::Item) count += static_cast<const ChestItem&>(*content).Amount;
    }
    return count;
}

void StoreChestUI::UpdateBuyButton() {
    StoreParts::Allow(*BuyButton, *NegativeFeedbackButton,
                      mIsFreeChest ? mFreeChestAvailable : CurrencyManager::Instance->CanSpendGem(mPrice));
}

void StoreChestUI::BuyChestClicked() {
    // Asked again at the click, so that gems are taken only if the balance covers the price.
    if (!mIsFreeChest && !CurrencyManager::Instance->CanSpendGem(mPrice)) return;
    // Drawn anew so that the chest matches the present count and bonus, not those at Init.
    mChestInfo = GetChestInfo();
    if (!mIsFreeChest) CurrencyManager::Instance->DecreaseGem(mPrice);
    ChestOpenUI::Instance->Open(mChestInfo, false);
    AnalyticsManager::Current->onStoreChestOpened(CType);
    PlayfabManager::Instance->SendStoreChestEvent(CType, mPrice);
    if (mIsFreeChest) ResetChestTimer();
}

// Any chest opened since the page was, changes what this one holds.
void StoreChestUI::HelpButtonClicked() {
    mChestInfo = GetChestInfo();
    InfoPopup::Instance->Open(Chest::GetChestName(CType), fmt::format("Contains {} cards.", TotalCardCount()));
}

void StoreChestUI::NegativeFeedbackButtonIsClicked() {
    // Repeats the countdown as it stands on the tile, so the two texts agree.
    mIsFreeChest ? PrintScreenUI::Instance->Print("Wait " + TimerText->Text()) : StoreParts::SayNotEnoughGems();
}

void StoreChestUI::InitTimedJob() {
    if (!mTimedJob) {
        mTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::FreeChest);
        mTimedJob->OnClockTick.Subscribe(this, &StoreChestUI::OnFreeChestClockTick);
        mTimedJob->OnCompleted.Subscribe(this, &StoreChestUI::OnFreeChestTimerCompleted);
    }
    // Read directly, so the tile is right at once and not only from the next tick; zero or less
    // counts as completed.
    const int left = mTimedJob->GetRemainingSeconds();
    left <= 0 ? OnFreeChestTimerCompleted() : OnFreeChestClockTick(left, TimedJob::ClockText(left));
}

void StoreChestUI::ResetChestTimer() {
    mTimedJob->Restart(false);
    ChestNotif->SetNotifEnable(false);
    // Cleared before UpdateBuyButton, which reads it; the other way round the button would stay
    // enabled.
    mFreeChestAvailable = false;
    UpdateBuyButton();
}

void StoreChestUI::OnFreeChestClockTick(int, const std::string& timeStr) {
    if (!Object().IsActive()) return;
    TimerText->SetText(timeStr);
    mFreeChestAvailable = false;
}

void StoreChestUI::OnFreeChestTimerCompleted() {
    // A completion while the tile is inactive is dropped here, and the next Init picks it up from
    // the remaining time.
    if (Object().IsActive()) EnableFreeChest();
}

void StoreChestUI::EnableFreeChest() {
    TimerText->SetText("Claim your gift!");
    // Has to be set before the button is updated, as in ResetChestTimer.
    mFreeChestAvailable = true;
    UpdateBuyButton();
    ChestNotif->SetNotifEnable(true);
}

}  // namespace VarnikTowerDefence
