/*
 * Splits the tower cards into three class sections and scrolls to the one that holds the focused
 * or newly announced card. TabUI::Open calls the overrides here in turn, first the tiles and then
 * the scrolling.
 */
#include "hud/menu/TowerTabUI.h"

#include "hud/menu/BottomMenuUI.h"
#include "progression/cards/CardManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void TowerTabUI::Build() {
    Add(Scroll(Column(Section(Heading("Ranger"), RangerContentParent),
                      Section(Heading("Support"), SupportContentParent), Section(Heading("Heavy"), HeavyContentParent))
                   .FillX())
            .Fill()
            .Bind(Scrol));
}

void TowerTabUI::FillCardGrid() {
    if (std::exchange(createdBefore, true)) return;
    CleanupCards();
    const CardManager& cards = *CardManager::Instance;
    AddTiles(cards.GetTowerCardInfosFromClassType(TowerClassType::Ranger), RangerContentParent);
    AddTiles(cards.GetTowerCardInfosFromClassType(TowerClassType::Support), SupportContentParent);
    AddTiles(cards.GetTowerCardInfosFromClassType(TowerClassType::Heavy), HeavyContentParent);
}

void TowerTabUI::CleanupCards() {
    for (GameObject* section : {RangerContentParent, SupportContentParent, HeavyContentParent})
        section->DestroyChildren();
}

void TowerTabUI::GoToFocusedCard(const CardInfo* c) {
    if (!c) c = BottomMenuUI::Instance->LastNotifiedCard;
    const TowerCard* tower = c ? c->BaseCard->AsTower() : nullptr;
    // A dragon or slasher card stays recorded, as only a tower uses the announcement up.
    if (!tower) return;
    // The sections run from top to bottom, with 1 as the top of the scroll and 0 as its bottom.
    const float y = tower->ClassType == TowerClassType::Ranger    ? 1
                    : tower->ClassType == TowerClassType::Support ? 0.5f
                                                                  : 0;
    // An earlier scroll may still be running, and two at once would pull the view to different
    // places.
    mScrolling.Stop();
    mScrolling = StartRoutine(GoToNormalizedPosition(y));
    BottomMenuUI::Instance->LastNotifiedCard = nullptr;
}

Routine TowerTabUI::GoToNormalizedPosition(float y) {
    constexpr float pace = 0.66f;
    co_await GameSeconds(0.1f);
    // Each step starts from the current position with a growing share, so the view eases in. At a
    // pace of 0.66 it takes about 1 / 0.66 = 1.5 seconds.
    for (float t = 0; t < 1; t += Time::Delta() * pace) {
        Scrol->SetNormalizedPosition(Lerp(Scrol->NormalizedPosition(), y, t));
        co_await NextFrame();
    }
    // The loop ends before t is used at 1, so the exact target is set here.
    Scrol->SetNormalizedPosition(y);
}

}  // namespace VarnikTowerDefence
