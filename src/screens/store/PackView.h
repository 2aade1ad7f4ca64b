#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct ConsumableItem;

// A pack on sale, as the store's slots and the offer's popup both show it.
class PackView {
public:
    // Three tenths more, ending in .99.
    static std::string CrossedOutPrice(float price);
    // "2d 6h" with more than a day left, and otherwise the clock's text.
    static std::string TimeLeft(int seconds);
    static Sprite CoverOf(const ConsumableItem& product);

    // Throws if the product has no contents.
    void ShowPack(const ConsumableItem& product);
    // Only a pack on sale can be bought; one whose purchase may still arrive says so on its button.
    void ShowState(const ConsumableItem& product);
    // Once the pack is granted: flies the tiles' pictures to the menu.
    void FlyContents() const;

    Handle<Label> PackageNameText, PriceText, OldPriceText;
    Handle<Button> BuyButton;
    Handle<Image> Cover;
    Handle<GameObject> ContentParent;
    // The crossed-out price and its stroke.
    Handle<Widget> OldPrice;

protected:
    Node BuildOldPrice(float size);
    Node BuildContents();
};

}  // namespace VarnikTowerDefence
