#pragma once

#include "data/Game.h"
#include "hud/menu/BottomMenuPage.h"

namespace VarnikTowerDefence {

class CardInfo;

// TODO: seam
class GlobalUpgradeUI : public BottomMenuPage {
public:
    void OpenGlobalUpgrade(CardInfo*) {}

    bool HasTowerTabNotif = false, HasDragonTabNotif = false, HasSlasherTabNotif = false;
    Handle<Widget> GlobalUpgradeViewParent;
};

}  // namespace VarnikTowerDefence
