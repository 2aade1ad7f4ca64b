/*
 * Builds a chest's tile in one of two shapes: a dark column with a price in gems, or, for the free
 * chest, a neutral row with a countdown, a button and a notification badge. Both shapes bind the
 * title, price, buy, help and refusal handles. TimerText and ChestNotif are bound in the free
 * shape alone, so code that uses them has to know which kind of chest it is dealing with.
 */
#include "screens/store/StoreChestUI.h"

#include "hud/InGameNotification.h"
#include "screens/cards/CardFace.h"
#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void StoreChestUI::Build() {
    const Sprite picture("chests/" + NameOf(CType));
    const std::string name = NameOf(CType) + "Chest";
    // One help button serves both shapes; each floats it to the top right with its own shift.
    const Node help = Tappable(Icon("icons/question", 46)).Size(64).Named(name + "Help").Bind(HelpButton);
    if (!mIsFreeChest) {
        Add(Panel(Tone::Dark)
                .Flowing(Flow::Column)
                .Gap(4)
                .Fill()
                .Add(Caption("", 26).Bind(ChestTitleText), StoreParts::Showcase(Icon(picture, 164), 160),
                     StoreParts::GemButton(name, PriceText, BuyButton, NegativeFeedbackButton),
                     help.Float(Align::End, Align::Start).Shift(-2, -44)));
        return;
    }
    Add(Panel(Tone::Neutral)
            .Flowing(Flow::Row)
            .Gap(14)
            .Fill()
            .Add(OnRays(Breathes(Icon(picture, 150)), 210).Add(help.Float(Align::End, Align::Start).Shift(22, 12)),
                 Column(Caption("", 34).Bind(ChestTitleText), StoreParts::Countdown(TimerText)).Gap(8).Grow(),
                 Stack(ToneButton(Tone::Confirm, Caption("", 32).Bind(PriceText))
                           .Named(name)
                           .Size(180, 88)
                           .Bind(BuyButton),
                       RefusalButton(NegativeFeedbackButton).Named(name + "Refusal"),
                       NotificationBadge().Bind(ChestNotif))));
}

}  // namespace VarnikTowerDefence
