/*
 * Builds the row: a tappable icon that opens the details, the title and text, and the use button
 * with its price. Handles bound here are what Init and UpdateInfo fill in.
 */
#include "screens/items/UIItem.h"

#include "screens/cards/CardFace.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void UIItem::Build() {
    const auto left = [](Label& label) { label.Style.Justify = Align::Start; };
    const Node icon = Tappable(Inset().Fill().Pad(10).Add(Picture().Fill().Bind(IconImage)),
                               Icon("icons/info", 40).Float(Align::Start, Align::Start).Shift(-8, 8),
                               Stack(Tag().Bind(mDuration)).Float(Align::Center, Align::End).Shift(0, -12),
                               Badge("").Bind(RemainingObject).Bind(RemainingText));
    // The price line also holds the markers that replace the price. Its fixed height keeps its
    // room whichever of them is shown.
    const Node price = Row(Icon("icons/gem", 36).Bind(GemIcon), Caption("", 30).Bind(GemPriceText)).Gap(6).Height(40);
    Object().Add<Widget>()->AlignX = Align::Fill;
    Add(Panel(Tone::Paper)
            .FillX()
            .Flowing(Flow::Row)
            .Gap(16)
            .Pad(20, 18, 18, 26)
            .Add(icon.Size(116).Bind(InfoButton),
                 Column(Caption("", 30).Bind(TitleText).AtX(Align::Start),
                        Paragraph("", 22).Edit<Label>(left).Bind(InfoText).FillX())
                     .Gap(4)
                     .Grow(),
                 Stack(ToneButton(Tone::Confirm, Column(Caption("", 21).Bind(mButtonText), price))
                           .Size(186, 104)
                           .Pad(12, 6, 12, 14)
                           .Bind(UseButton),
                       RefusalButton(NegativeFeedbackButton))));
    // Comes after the tree is built, because AddMarker finds the price line through GemIcon.
    FreeUseTextObject = AddMarker("FREE");
}

GameObject* UIItem::AddMarker(const std::string& text) {
    // Starts hidden; the ShowPrice and ShowPriceOrFree logic switches it on through the returned
    // object.
    const Node marker = Caption(text, 28, Palette::Gold).Hidden();
    Node(GemIcon->Parent()).Add(marker);
    return marker.Object();
}

}  // namespace VarnikTowerDefence
