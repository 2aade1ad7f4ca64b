/*
 * Builds the popup hidden, until Open shows it, and binds its widgets to the handles used by
 * PackOfferPopup and PackView; OnCreated subscribes to both buttons, so they have to be bound by
 * then.
 */
#include "screens/store/PackOfferPopup.h"

#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void PackOfferPopup::Build() {
    const Node buy =
        ToneButton(Tone::Confirm, Caption("", 42).Bind(PriceText)).Named("BuyOffer").Size(270, 104).Bind(BuyButton);
    CanvasParent =
        Add(Popup(Ribbon().Bind(PackageNameText),
                  Column(OnRays(Bobs(Icon({}, 260).Bind(Cover)), 400), BuildContents(),
                         StoreParts::Countdown(TimerText), Row(BuildOldPrice(38), Breathes(buy, 0.03f)).Gap(24)),
                  &CloseButton, 660)
                .Hidden());
}

}  // namespace VarnikTowerDefence
