/*
 * Slides a small panel in from the side to show a changed gem or copper balance. Two separate
 * paths feed it: ShowUI sets the icon and drives the movement and the timed hiding, while the
 * CurrencyManager events pick the label and start its count. Neither path calls the other, so a
 * balance change by itself does not bring the panel out.
 */
#include "hud/InGameCurrencyInfoUI.h"

#include "data/CurrencyManager.h"
#include "data/TowerVisualManager.h"
#include "hud/flights/FlyingManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// HideUI is called 5 s after ShowUI, and its slide waits another 0.75 s, so the panel starts to
// leave after about 5.75 s and is hidden roughly a second later.
constexpr float ShownSeconds = 5, SlideDelay = 0.75f, CountDelay = 1, CountSeconds = 2;
}

void InGameCurrencyInfoUI::Build() {
    MovingObj = Add(Panel(Tone::Dark)
                        .Flowing(Flow::Row)
                        .Gap(10)
                        .Width(250)
                        .Pad(40, 12, 20, 20)
                        .Add(Icon({}, 56).Bind(CurrencyIcon), Caption("", 32).Grow().Bind(AmountTextGem),
                             Caption("", 32).Grow().Bind(AmountTextCopper).Hidden())
                        .At(Align::Start, Align::End)
                        .Margin(-24, 0, 0, 240)
                        .Hidden());
}

void InGameCurrencyInfoUI::OnStarted() {
    CurrencyManager::Instance->OnGemChanged.Subscribe(this, &InGameCurrencyInfoUI::OnGemChanged);
    CurrencyManager::Instance->OnCopperChanged.Subscribe(this, &InGameCurrencyInfoUI::OnCopperChanged);
}

void InGameCurrencyInfoUI::ShowUI(CurrencyType currencyType) {
    MovingObj->Show();
    MovingObj->LocalPosition = StartPos;
    if (const auto* visual = TowerVisualManager::Instance->GetCurrencyIcon(currencyType))
        CurrencyIcon->Picture = visual->QuestButtonIcon;
    // Both the pending HideUI and a running slide must go first: a second ShowUI would otherwise
    // be cut short by the first one's timer, or be pulled two ways at once.
    CancelCalls();
    StopAllRoutines();
    StartRoutine(Slide(FinalPos));
    CallLater("HideUI", ShownSeconds, [this] { HideUI(); });
}

void InGameCurrencyInfoUI::HideUI() {
    StartRoutine(Slide(StartPos));
}

// Interpolates from the present position, not from a fixed start, so the panel can turn back from
// wherever it is, and it eases in as `t` grows over one second.
Routine InGameCurrencyInfoUI::Slide(Vec3 target) {
    co_await GameSeconds(SlideDelay);
    for (float t = 0; t < 1; t += Time::Delta()) {
        MovingObj->LocalPosition = Lerp(MovingObj->LocalPosition, target, t);
        co_await EndOfFrame();
    }
    if (target == StartPos) MovingObj->Hide();
}

void InGameCurrencyInfoUI::OnGemChanged(int change, int balance, const std::string&) {
    AmountTextGem->Object().Show();
    AmountTextCopper->Object().Hide();
    FlyingManager::Instance->CoinValueAnimation("PopupInGame_Gem", change, balance, AmountTextGem, CountDelay,
                                                CountSeconds);
}

void InGameCurrencyInfoUI::OnCopperChanged(int change, int balance, const std::string&) {
    AmountTextCopper->Object().Show();
    AmountTextGem->Object().Hide();
    FlyingManager::Instance->CoinValueAnimation("PopupInGame_Copper", change, balance, AmountTextCopper, CountDelay,
                                                CountSeconds);
}

}  // namespace VarnikTowerDefence
