#pragma once

#include "Game.h"
#include "BottomMenuPage.h"

namespace VarnikTowerDefence {

// A page with nothing on it yet; its button stays locked.
class UpgradeByGoldUI : public BottomMenuPage {
public:
    void Build() override;

    Handle<Button> CloseButton;
};

}  // namespace VarnikTowerDefence
