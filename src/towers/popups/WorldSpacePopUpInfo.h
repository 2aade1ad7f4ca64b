#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;

// What one entry of a popup shows: a tower to choose, or a built tower's next upgrade.
struct WorldSpacePopUpInfo {
    // Keeps a reached rank from flashing.
    bool PopUpLaunch = false;
    // Only the price and whether it can be paid have changed.
    bool GoldChangeUpdate = false;
    std::string Price = {}, Description = {}, Description2 = {};
    bool CanAfford = false;
    // The provider's own id of the entry.
    int InfoId = 0;
    bool IsUsed = false;
    Sprite PopUpSprite = {};
    // The entry has a rank bar, for the level ExtraValue with the picture ExtraSprite.
    bool HasSupportExtraValue = false;
    int ExtraValue = 0;
    Sprite ExtraSprite = {};
    // The gain that is announced when a rank is reached.
    std::string Percent = {};
    CardInfo* CInfo = nullptr;
    std::string InfoName = {};
    TowerType CardType = TowerType::arrow;
    bool CanUpgradeCard = false;
};

}  // namespace VarnikTowerDefence
