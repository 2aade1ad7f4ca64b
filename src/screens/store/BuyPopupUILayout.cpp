/*
 * Builds both dialogs of BuyPopupUI and binds the handles that its logic uses. They start hidden,
 * and their texts and currency picture stay blank where OpenPopup fills them in.
 */
#include "screens/store/BuyPopupUI.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void BuyPopupUI::Build() {
    BuyParentCanvas =
        Add(Popup(Ribbon("Need Copper?", Tone::Gold),
                  Column(OnRays(Icon("store/copper_2", 190), 320), Paragraph("", 30).Bind(InfoText),
                         ToneButton(Tone::Confirm,
                                    Row(Icon({}, 46).Bind(currencyTypeImage), Caption("", 34).Bind(priceText)).Gap(8))
                             .MinSize(230, 88)
                             .Named("BuyMissing")
                             .Bind(BuyButton)),
                  &CloseBuyParentButton, 580)
                .Hidden());
    // Each close button gets a name of its own, so that the two can be told apart among the
    // scene's objects.
    CloseBuyParentButton->Object().Name = "CloseBuyMissing";

    // This dialog sits on a canvas with its own draw order rather than under this component,
    // because it can open while the copper dialog is still showing.
    Node(&Scene::Add<Canvas>("NotEnoughGem", DrawOrder::NotEnoughGem)->Object())
        .Add(Popup(Ribbon("Not Enough Gem"),
                   Column(OnRays(Icon("store/gems_3", 190), 320, Palette::Magic),
                          Paragraph("You can get more gems in the store.", 28),
                          IconTextButton("icons/store", "Go to Store").Bind(GoToShopButton)),
                   &CloseNotEnoughParentButton, 600)
                 .Bind(NotEnoughParentCanvas)
                 .Hidden());
    CloseNotEnoughParentButton->Object().Name = "CloseNotEnoughGem";
}

}  // namespace VarnikTowerDefence
