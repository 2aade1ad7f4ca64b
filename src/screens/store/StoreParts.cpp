/*
 * Builds the pieces that the store's tiles share and tells the player why a purchase didn't go
 * through. GemButton stacks a cover on the buy button, and Allow keeps the two opposed: exactly
 * one of them takes taps. StoreCopperUI, for one, wires its cover to SayNotEnoughGems.
 */
#include "screens/store/StoreParts.h"

#include "hud/dialogs/ErrorPopup.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "screens/cards/CardFace.h"
#include "screens/store/BuyPopupUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

Node StoreParts::GemButton(const std::string& name, Handle<Label>& price, Handle<Button>& buy,
                           Handle<Button>& refusal) {
    return Stack(PriceButton("icons/gem", price).Named(name).MinSize(0, 80).Pad(8, 8, 8, 16).FillX().Bind(buy),
                 RefusalButton(refusal).Named(name + "Refusal"))
        .FillX();
}

void StoreParts::Allow(Button& buy, Button& refusal, bool allowed) {
    buy.SetInteractable(allowed);
    refusal.Object().SetActive(!allowed);
}

Node StoreParts::Showcase(const Node& goods, float height) {
    // The glow is larger than the strip: a height of 160 gives a glow of 208. It floats behind the
    // goods, and the height is set explicitly, so the strip stays at 160.
    return Stack(Icon("ui/glow", height * 1.3f).Float().Fade(0.6f), goods).Height(height).FillX();
}

Node StoreParts::Countdown(Handle<Label>& text) {
    return Pill().Add(Row(Icon("icons/clock", 32), Caption("", 24).Bind(text)).Gap(8)).Height(44);
}

void StoreParts::SayNotEnoughGems() {
    PrintScreenUI::Instance->Print("Not Enough Gem");
    BuyPopupUI::Instance->NoEnoughGem();
}

void StoreParts::SayTransactionFailed(const std::string& reason) {
    // A purchase without a reason may still arrive, and is granted then.
    if (reason.empty()) return;
    ErrorPopup::Instance->Open("Transaction Failed!", reason);
}

}  // namespace VarnikTowerDefence
