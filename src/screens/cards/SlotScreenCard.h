/*
 * Declares the tile used both in the selection grid and, without its buttons, in a filled slot.
 */
#pragma once

#include "screens/cards/CardFace.h"

namespace VarnikTowerDefence {

class CardInfo;

// A card to choose from, or the one chosen.
class SlotScreenCard : public Component, public CardFace {
public:
    // The empty slots take their size from this too, so a chosen card fits where the placeholder
    // was.
    static constexpr float Width = 190;

    void Init(CardInfo* ci, std::function<void(CardInfo*)> onCardSelected, bool hideExtraButtons);
    void InfoButtonClicked();
    void SelectButtonClicked();

    void Build() override;

    Handle<Label> LevelText;
    Handle<Button> InfoButton, SelectButton;
    std::function<void(CardInfo*)> OnCardSelected;

private:
    // Borrowed from the caller of Init() and null until then.
    CardInfo* mCardInfo = nullptr;
    Handle<Label> mName;
};

}  // namespace VarnikTowerDefence
