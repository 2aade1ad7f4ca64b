#pragma once

#include "hud/menu/TabUI.h"

namespace VarnikTowerDefence {

// The tower cards, in a section for each class.
class TowerTabUI : public TabUI {
public:
    TowerTabUI() : TabUI(CardType::Tower) {}

    void FillCardGrid() override;
    void CleanupCards() override;
    // Without a card, it goes to the one that the bottom menu announced last.
    void GoToFocusedCard(const CardInfo* c) override;
    Routine GoToNormalizedPosition(float y);

    void Build() override;

    Handle<GameObject> RangerContentParent, SupportContentParent, HeavyContentParent;
    Handle<ScrollView> Scrol;

private:
    RoutineHandle mScrolling;
};

}  // namespace VarnikTowerDefence
