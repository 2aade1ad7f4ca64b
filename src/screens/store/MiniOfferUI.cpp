/*
 * Shows a small button with an offer's cover, name and remaining time, and opens the popup when
 * clicked. Showing and hiding both go through SetVisible, which also replaces the remembered pack.
 * The button goes away when the timer completes, when its pack is bought, or when that pack is no
 * longer on sale.
 */
#include "screens/store/MiniOfferUI.h"

#include "data/time/TimeManager.h"
#include "online/purchases/PackOfferManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/PackOfferPopup.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// The jump starts at 1.125 times the size, and a speed of 5 brings it back in a fifth of a second.
constexpr float BoggleScale = 1.125f, BoggleSpeed = 5;
}

void MiniOfferUI::Build() {
    const Node face = Column(Breathes(Icon({}, 66).Bind(mCover)), CaptionParagraph("", 18).Bind(PackNameText),
                             Caption("", 18, Palette::Gold).Bind(PackNameTimerText))
                          .Gap(-3);
    CanvasParent = Add(
        Stack(ToneButton(Tone::Danger, face).Named("Offer").Width(104).Pad(5, 4, 5, 16).Bind(OfferButton)).Hidden());
}

void MiniOfferUI::OnCreated() {
    Instance = this;
    OfferButton->OnClick.Subscribe(this, &MiniOfferUI::OnBuyClicked);
    // It offers only a pack on sale.
    Purchaser::OnOutcomesChanged.Subscribe(this, [this] {
        // Hiding also forgets the pack, so later changes of outcome are ignored until another is
        // shown.
        if (mPackOffer && PackOfferManager::StateOf(mPackOffer->PackT) != PackState::OnSale) SetVisible(nullptr, false);
    });
}

void MiniOfferUI::SetVisible(const ConsumableItem* packOffer, bool visible) {
    mPackOffer = packOffer;
    if (visible && packOffer && packOffer->Pack) {
        PackNameText->SetText(packOffer->Pack->Name);
        mCover->Picture = PackView::CoverOf(*packOffer);
    }
    // Activation comes before the timer, since OnClockTick writes only while the canvas is shown.
    // If the job has already completed, InitTimedJob hides the button again at once.
    CanvasParent->SetActive(visible);
    if (visible) InitTimedJob();
}

void MiniOfferUI::UpdatePurchased(PackType pType) {
    if (mPackOffer && mPackOffer->PackT == pType) SetVisible(nullptr, false);
}

Vec3 MiniOfferUI::FlyPos() const {
    return OfferButton->Object().Position();
}

void MiniOfferUI::OnBuyClicked() {
    mPackOffer ? PackOfferPopup::Instance->Open(mPackOffer) : SetVisible(nullptr, false);
}

void MiniOfferUI::InitTimedJob() {
    if (!mTimedJob) {
        mTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::PackOffer);
        mTimedJob->OnClockTick.Subscribe(this, [this](int left, const auto&) { OnClockTick(left); });
        mTimedJob->OnCompleted.Subscribe(this, &MiniOfferUI::OnTimerCompleted);
    }
    mTimedJob->IsCompleted() ? OnTimerCompleted() : OnClockTick(mTimedJob->GetRemainingSeconds());
}

void MiniOfferUI::OnClockTick(int secondsLeft) {
    if (CanvasParent->IsShown()) PackNameTimerText->SetText(PackView::TimeLeft(secondsLeft));
}

Routine MiniOfferUI::Boggle() {
    for (float t = 0; t < 1; t += Time::Delta() * BoggleSpeed) {
        CanvasParent->SetScale(std::lerp(BoggleScale, 1.f, t));
        co_await EndOfFrame();
    }
    // The loop stops short of the end: at t = 0.9 the scale is still 1.0125, so the exact size is
    // set here.
    CanvasParent->SetScale(1);
}

}  // namespace VarnikTowerDefence
