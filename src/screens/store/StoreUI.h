#pragma once

#include "data/Game.h"
#include "hud/menu/BottomMenuPage.h"

namespace VarnikTowerDefence {

// TODO: seam
class StoreUI : public BottomMenuPage {
public:
    bool CanOpenStore() const { return false; }
    void ScrollToBuyGem() {}
    void ScrollToBuyCopper() {}

    StoreScrollType ScrollTo = StoreScrollType::None;
    Handle<Widget> StoreViewParent;
};

}  // namespace VarnikTowerDefence
