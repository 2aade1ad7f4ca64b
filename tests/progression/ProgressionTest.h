#pragma once

#include "data/CurrencyManager.h"
#include "progression/cards/CardManager.h"
#include "support/RulesTest.h"

namespace VarnikTowerDefence {

// The rules with the cards and the quests. Levels 2 to 5 of a card cost 2, 4, 10 and 10 copies.
class ProgressionTest : public RulesTest, public Trackable {
protected:
    ProgressionTest();

    void Start();
    // Writes the save and starts from it.
    void Restart();

    static CardManager& Cards() { return *CardManager::Instance; }
    static CardInfo& Tower(TowerType type) { return *Cards().GetTowerCardInfo(type); }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
};

}  // namespace VarnikTowerDefence
