#pragma once

#include "data/Game.h"
#include "hud/menu/BottomMenuPage.h"

namespace VarnikTowerDefence {

// TODO: seam
class GlobalItemUI : public BottomMenuPage {
public:
    void Init() {}
    void ResetItems() {}

    Handle<Widget> GlobalItemViewParent;
};

}  // namespace VarnikTowerDefence
