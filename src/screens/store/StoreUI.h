#pragma once

#include "data/Game.h"
#include "hud/menu/BottomMenuPage.h"

namespace VarnikTowerDefence {

class ChestShop;
class CopperShop;
class DailyDealShop;
class FreeGemShop;
class GemPackShop;
class PackShop;

// The store's page: six sections in one list, all refreshed at each opening.
class StoreUI : public BottomMenuPage {
public:
    bool CanOpenStore() const;
    void Close() override;
    void OnOpened() override;
    void OnCloseClick() { Close(); }

    void ScrollToTop() { StartRoutine(GoToNormalizedPosition(1)); }
    void ScrollToFreeChest();
    void ScrollToBuyGem();
    void ScrollToBuyCopper();
    // Scrolls to the position that goes with the screen's shape: 3:4, 9:16 or any other.
    void MoveCameraForRatio(float wide, float mid, float lon);
    // 1 is the top.
    Routine GoToNormalizedPosition(float y);

    void Build() override;
    void OnCreated() override;

    Handle<PackShop> ThePackShop;
    Handle<FreeGemShop> TheFreeGemShop;
    Handle<DailyDealShop> TheDailyDealShop;
    Handle<ChestShop> TheChestShop;
    Handle<CopperShop> TheCopperShop;
    Handle<GemPackShop> TheGemPackShop;
    Handle<Button> CloseButton;
    Handle<ScrollView> ScrollR;
    Handle<Widget> StoreViewParent, ContentParent;
    // Used up by the next opening that succeeds.
    StoreScrollType ScrollTo = StoreScrollType::None;

private:
    void ScrollToSection(const Component& section);
};

}  // namespace VarnikTowerDefence
