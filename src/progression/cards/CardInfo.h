#pragma once

#include "progression/cards/Card.h"

namespace VarnikTowerDefence {

// What the player has of one card. Those of the collection keep their address as long as the scene lasts.
class CardInfo {
public:
    // Every copy ever collected, spent or not.
    int GetTotalCardCount() const;
    void CalculateMaxCardCount();

    const Card* BaseCard = nullptr;
    bool Unlocked = false;
    int Level = 1;
    // Spare copies.
    int Amount = 0;
    // Neither is saved. The second says that a gift brought enough copies for an upgrade.
    bool HasNotification = false, CanUpgradeNotif = false;
    // The copies that take it from level 1 to the highest.
    int MaxCardCount = 0;
};

}  // namespace VarnikTowerDefence
