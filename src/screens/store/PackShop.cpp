/*
 * Shows the two packs of the current offer and a countdown beneath the heading. Two timers share
 * that one text: the first runs to the end of the offer, the second to the next offer. Init asks
 * for an offer and either fills the slots or hides the section, and it runs again when the second
 * timer completes while the section is active.
 */
#include "screens/store/PackShop.h"

#include "data/time/TimeManager.h"
#include "online/purchases/PackOfferManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/MiniOfferUI.h"
#include "screens/store/PackOfferPopup.h"
#include "screens/store/PackSlot.h"
#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// Takes the first pack still on sale: if the first is bought and the second isn't, the second is
// shown. With none on sale the button is left as it was.
void TryShowMiniOffer(std::span<const ConsumableItem* const> packs) {
    for (const ConsumableItem* pack : packs)
        if (pack && PackOfferManager::StateOf(pack->PackT) == PackState::OnSale)
            return MiniOfferUI::Instance->SetVisible(pack, true);
}

}  // namespace

void PackShop::Build() {
    Add(Column(Heading("Special Offers"), StoreParts::Countdown(TimerText),
               Stack().FillX().With<PackSlot>(1).Bind(Slots[0]), Stack().FillX().With<PackSlot>(2).Bind(Slots[1]))
            .Gap(10)
            .FillX());
}

void PackShop::Init() {
    TimerText->SetText("");
    mIsOfferActive = false;
    // Hide and not Close, so a battle that the popup paused isn't resumed from here.
    PackOfferPopup::Instance->Hide();
    std::array<const ConsumableItem*, 2> packs{};
    if (PackOfferManager::Instance->RequestOffer(packs[0], packs[1])) {
        Slots[0]->Init(packs[0]);
        Slots[1]->Init(packs[1]);
        mIsOfferActive = true;
        TryShowMiniOffer(packs);
        // Must come before InitTimedJob, whose handlers write the text only on an active object.
        Object().Show();
    } else {
        Hide();
    }
    InitTimedJob();
}

void PackShop::Hide() {
    MiniOfferUI::Instance->SetVisible(nullptr, false);
    mIsOfferActive = false;
    Object().Hide();
    ActivateNoOffer();
}

void PackShop::ActivateNoOffer() {
    for (PackSlot* slot : Slots) slot->ActivateNoOffer();
}

void PackShop::InitTimedJob() {
    // The first handle stands for both jobs, so they are fetched and subscribed together, once.
    if (!mOfferTimedJob) {
        mOfferTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::PackOffer);
        mOfferTimedJob->OnClockTick.Subscribe(this, [this](int left, const auto&) { OnOfferClockTick(left); });
        mOfferTimedJob->OnCompleted.Subscribe(this, &PackShop::OnOfferTimerCompleted);
        // Fetched before the last line of this method, since OnOfferTimerCompleted reads this
        // job's remaining time.
        mNoOfferTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::PackSleep);
        mNoOfferTimedJob->OnClockTick.Subscribe(this, [this](int left, const auto&) { OnNoOfferClockTick(left); });
        mNoOfferTimedJob->OnCompleted.Subscribe(this, &PackShop::OnNoOfferTimerCompleted);
    }
    mOfferTimedJob->IsCompleted() ? OnOfferTimerCompleted() : OnOfferClockTick(mOfferTimedJob->GetRemainingSeconds());
}

void PackShop::OnOfferClockTick(int secondsLeft) {
    if (Object().IsActive()) TimerText->SetText("Ends in: " + PackView::TimeLeft(secondsLeft));
}

void PackShop::OnOfferTimerCompleted() {
    if (!Object().IsActive()) return;
    ActivateNoOffer();
    // Switches the text over at once, without waiting for the other timer's next tick.
    OnNoOfferClockTick(mNoOfferTimedJob->GetRemainingSeconds());
}

void PackShop::OnNoOfferClockTick(int secondsLeft) {
    if (Object().IsActive()) TimerText->SetText("New offer in: " + PackView::TimeLeft(secondsLeft));
}

void PackShop::OnNoOfferTimerCompleted() {
    if (Object().IsActive()) Init();
}

}  // namespace VarnikTowerDefence
