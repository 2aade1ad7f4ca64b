/*
 * Lays out the slot screen: a hidden popup with one column for the dragon, one for the slasher and
 * a button to begin the battle. The selection popup is added last inside the same popup, so it
 * lies above the slots and is hidden along with them.
 */
#include "screens/cards/SlotScreenUI.h"

#include "screens/cards/SlotPopupUI.h"
#include "screens/cards/SlotScreenCard.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// The chosen card takes the place of the button's children.
Node Slot(const std::string& kind, Sprite icon, const char* purpose, Handle<Button>& button) {
    const Node empty =
        Inset().Fill().Add(Column(Icon(icon, 110).Fade(0.6f), Breathes(Icon("icons/plus", 64), 0.1f)).Gap(12));
    // The button has to be a direct child of this column, because SlotScreenUI hides a whole kind
    // through the button's parent. Its size is 190 by 266, in the proportions of a card.
    return Column(Title(kind, 34),
                  Tappable(empty)
                      .Size(SlotScreenCard::Width, SlotScreenCard::Width * 1.4f)
                      .Named(kind + "Slot")
                      .Bind(button),
                  Paragraph(purpose, 21).Width(240))
        .Gap(14)
        .AtY(Align::Start);
}

}  // namespace

void SlotScreenUI::Build() {
    CardPrefab = Template::Of<SlotScreenCard>("Card");
    SlotScreen = Add(
        Popup(
            Ribbon("Ready for Battle?"),
            Column(Paragraph("Choose your cards for this run."),
                   Row(Slot("Dragon", "icons/card_dragon", "Multiplies the orbs of your next prestige",
                            SelectDragonButton),
                       Slot("Slasher", "icons/card_slasher", "The blade that follows your finger", SelectSlasherButton))
                       .Gap(30),
                   IconTextButton("icons/battle", "Battle!").Width(290).Named("ConfirmSlots").Bind(ConfirmButton)),
            &CloseButton)
            .Add(Stack().Fill().With<SlotPopupUI>().Bind(SlotPopup).Hidden())
            .Hidden());
    CloseButton->Object().Name = "CloseSlots";
}

}  // namespace VarnikTowerDefence
