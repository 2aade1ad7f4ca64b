/*
 * Shows one kind of card as a scrolling grid of tiles. Open shows the tab, fills the grid the
 * first time and then lets a subclass scroll to a card, which needs the tiles in place.
 */
#include "hud/menu/TabUI.h"

#include "data/AudioManager.h"
#include "progression/cards/CardManager.h"
#include "screens/cards/CardUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void TabUI::Build() {
    // Only dragons are told apart, since the tower tab overrides Build and never gets here.
    const char* purpose = Tab == CardType::Dragon ? "Your dragon multiplies the orbs of a prestige."
                                                  : "Your slasher is the blade that follows your finger.";
    Add(Scroll(Section(CaptionParagraph(purpose, 24, Palette::Muted), ContentParent).AtY(Align::Start)).Fill());
}

Node TabUI::Section(const Node& heading, Handle<GameObject>& grid) {
    return Column(heading, Grid(3).Gap(20).FillX().Bind(grid)).Gap(22).Pad(22, 14, 22, 18).FillX();
}

void TabUI::Open(const CardInfo* focusedCard) {
    Object().Show();
    FillCardGrid();
    GoToFocusedCard(focusedCard);
    AudioManager::Instance->PlayOpenTabSfx(1);
}

void TabUI::FillCardGrid() {
    // The flag is read and set in one step, so later openings keep the existing tiles.
    if (std::exchange(createdBefore, true)) return;
    CleanupCards();
    AddTiles(CardManager::Instance->GetCards(Tab), ContentParent);
}

void TabUI::AddTiles(const std::vector<CardInfo*>& cards, GameObject* parent) {
    // Made on first use and then shared by later calls, such as the three sections of the tower
    // tab.
    if (!CardTemplate) CardTemplate = Template::Of<CardUI>("Card");
    for (CardInfo* card : cards) CardTemplate.Instantiate(parent)->Get<CardUI>()->Init(card, true, true);
}

}  // namespace VarnikTowerDefence
