/*
 * Fills a card tile with a face, a level tag and two buttons, one for details and one to select
 * it. Build() makes the parts and subscribes the buttons, and Init() then ties them to a card and
 * a callback, which the click handlers use.
 */
#include "screens/cards/SlotScreenCard.h"

#include "progression/cards/CardInfo.h"
#include "screens/cards/DetailedCardUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void SlotScreenCard::Build() {
    Object().Add<Widget>();
    Add(Column(BuildFace(Caption("", 26).Bind(mName), Width)
                   .Add(Tag().Bind(LevelText).Float(Align::Start, Align::Start).Shift(-4, 8),
                        Tappable(Icon("icons/info", 56))
                            .Size(64)
                            .Bind(InfoButton)
                            .Float(Align::End, Align::Start)
                            .Shift(14, 14)),
               TextButton("Select").MinSize(Width, 76).Bind(SelectButton))
            .Gap(6));
    InfoButton->OnClick.Subscribe(this, &SlotScreenCard::InfoButtonClicked);
    SelectButton->OnClick.Subscribe(this, &SlotScreenCard::SelectButtonClicked);
}

void SlotScreenCard::Init(CardInfo* ci, std::function<void(CardInfo*)> onCardSelected, bool hideExtraButtons) {
    mCardInfo = ci;
    OnCardSelected = std::move(onCardSelected);
    ShowFace(*ci->BaseCard);
    mName->SetText(ci->BaseCard->ShortName);
    LevelText->SetText(fmt::format("Level{}", ci->Level));
    // The card's ID makes the names differ from tile to tile, so that a particular card's button
    // can be told apart in a grid of them.
    InfoButton->Object().Name = "Info_" + ci->BaseCard->ID;
    SelectButton->Object().Name = "Select_" + ci->BaseCard->ID;
    InfoButton->Object().SetActive(!hideExtraButtons);
    SelectButton->Object().SetActive(!hideExtraButtons);
}

void SlotScreenCard::InfoButtonClicked() {
    // False opens the details for reading only, with OK in place of the upgrade button.
    DetailedCardUI::Instance->Open(mCardInfo, false);
}

void SlotScreenCard::SelectButtonClicked() {
    // A card placed in a slot is given an empty callback, and calling an empty std::function would
    // throw.
    if (OnCardSelected) OnCardSelected(mCardInfo);
}

}  // namespace VarnikTowerDefence
