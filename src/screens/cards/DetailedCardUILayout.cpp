/*
 * Lays out the card popup: the name on a ribbon, the card beside its facts and description, the
 * stats below, and at the bottom either OK or the upgrade button. Everything hangs under
 * CanvasParent, which starts hidden, and the nodes are bound to the handles that the component's
 * other methods fill and switch.
 */
#include "screens/cards/DetailedCardUI.h"

#include "screens/cards/CardStatList.h"
#include "screens/cards/CardUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void DetailedCardUI::Build() {
    // The label is taken by reference so that Bind() fills the component's own handle. It must
    // stay a direct child of the row, because CreateGeneral() hides the TYPE row through the
    // label's parent.
    const auto fact = [](const char* name, Handle<Label>& value) {
        return Inset().Flowing(Flow::Row).Pad(16, 8).FillX().Add(PaperText(name, 21), Spacer(),
                                                                 Caption("", 26).Bind(value));
    };
    CardPrefab = Template::Of<CardUI>("Card", 210.f);
    CanvasParent =
        Add(Popup(Ribbon().Bind(LabelText),
                  Column(Row(Stack().Bind(CardParent), Column(fact("RARITY", RarityText), fact("TYPE", TypeText),
                                                              Paragraph("", 22).Bind(DetailedText).FillX().Grow())
                                                           .Gap(8)
                                                           .Grow()
                                                           .FillY())
                             .Gap(20)
                             .Margin(0, 10, 0, 0)
                             .FillX(),
                         Column().Gap(8).FillX().With<CardStatList>().Bind(CardStatParent),
                         Stack(TextButton("OK", Tone::Neutral).Bind(OkButton)).Bind(OkButtonParent),
                         Stack(PriceButton("icons/copper", UpgradeCostText, "UPGRADE")
                                   .Width(270)
                                   .Named("UpgradeCard")
                                   .Bind(UpgradeButton),
                               RefusalButton(NegativeFeedbackButton).Named("UpgradeRefusal"),
                               PointingFinger().Bind(FingerObject))
                             .Bind(UpgradeButtonParent)),
                  &CloseButton, 660)
                .Hidden());
    // The popup makes this button itself and hands it back through the pointer, so it can be named
    // only after the popup has been built.
    CloseButton->Object().Name = "CloseCard";
}

}  // namespace VarnikTowerDefence
