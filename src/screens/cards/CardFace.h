#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct Card;

// The framed picture that every kind of card tile has.
class CardFace {
public:
    Handle<Image> MainIcon, ClassIcon;
    // The frame, and the light behind the picture.
    Handle<Image> RarityColor1, RarityColor2;

protected:
    Node BuildFace(const Node& footer, float width);
    void ShowFace(const Card& card);
    // For what isn't a card, and so has no class.
    void ShowFace(Sprite picture, RarityType rarity);
};

// Copies held against copies needed. The fill turns green when there are enough.
void ShowCopies(Image& bar, Label& text, int copies, int needed);
// Stars that fly apart whenever the node is shown. It takes no room.
Node Starburst(int stars, float reach, float seconds);
// A hand that points up at its parent from below, hidden at first.
Node PointingFinger();
// Lies over a button while that is disabled, to say why.
Node RefusalButton(Handle<Button>& field);

}  // namespace VarnikTowerDefence
