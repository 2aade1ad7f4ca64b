/*
 * Offers a set of cards in a grid over a dimmed screen and passes the pick to the caller's
 * callback. Open() fills the grid anew each time; StartClosing() plays the leaving animation and
 * hides the object when it is over.
 */
#include "screens/cards/SlotPopupUI.h"

#include "screens/cards/SlotScreenCard.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr const char* CloseCall = "Close";
constexpr float CloseSeconds = 0.5f;
}  // namespace

void SlotPopupUI::Build() {
    CardPrefab = Template::Of<SlotScreenCard>("Card");
    GameObject* shade = Add(Stack(Dimmer()).Fill());
    GameObject* frame = Add(Stack(PopupFrame(Ribbon("Choose a Card", Tone::Neutral),
                                             Grid(2).Gap(22).Margin(0, 14, 0, 0).Bind(ContentParent), nullptr, 560)));
    const auto leave = [shade, frame](float share) {
        shade->AsWidget()->GroupTint.A = 1 - share;
        // The frame runs through its curve 1.6 times as fast and is gone at a share of 0.625,
        // about 0.31 of the 0.5 seconds, while the shade is still fading.
        frame->SetScale(1 - Eased(Ease::InBack, 1.6f * share));
    };
    mAnimator = Object().Add<Animator>();
    // This clip has no length and just restores full opacity and size once "close" is false again.
    mAnimator->AddClip({.Length = 0, .Hold = true, .Apply = [leave](float) { leave(0); }})
        .AddClip({.Length = CloseSeconds, .Hold = true, .While = "close", .Apply = leave});
}

void SlotPopupUI::Open(const std::vector<CardInfo*>& cardInfos, const std::function<void(CardInfo*)>& onCardSelected) {
    // A popup opened again within the closing time would otherwise be hidden by the call still
    // pending.
    CancelCalls(CloseCall);
    Object().Show();
    mAnimator->SetBool("close", false);
    CleanupCards();
    ContentParent->AsWidget()->Columns = cardInfos.size() > 1 ? 2 : 1;
    for (CardInfo* card : cardInfos)
        CardPrefab.Instantiate(ContentParent)->Get<SlotScreenCard>()->Init(card, onCardSelected, false);
}

void SlotPopupUI::StartClosing() {
    mAnimator->SetBool("close", true);
    CallLater(CloseCall, CloseSeconds, [this] { Close(); });
}

}  // namespace VarnikTowerDefence
