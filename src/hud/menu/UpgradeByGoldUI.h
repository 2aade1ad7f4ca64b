#pragma once

#include "data/Game.h"
#include "hud/menu/BottomMenuPage.h"

namespace VarnikTowerDefence {

// A page with nothing on it yet; its button stays locked.
class UpgradeByGoldUI : public BottomMenuPage {
public:
    void Build() override;

    Handle<Button> CloseButton;
};

}  // namespace VarnikTowerDefence
