/*
 * Converts a card's level into the copies it has cost, so that totals and the maximum share one
 * count.
 */
#include "progression/cards/CardInfo.h"

#include "data/balance/metaManager.h"

namespace VarnikTowerDefence {

namespace {

int CopiesToReach(int level) {
    int copies = 0;
    // Costs are keyed by the level reached: level 3 sums those of 2 and 3, level 1 gives 0.
    for (int next = 2; next <= level; ++next)
        copies = SaturatingAdd(copies, metaManager::current->getCardUpgradeCost(next));
    return copies;
}

}  // namespace

int CardInfo::GetTotalCardCount() const {
    // An upgrade paid in full leaves this sum unchanged: what Amount loses, the level's share
    // gains.
    return SaturatingAdd(Amount, CopiesToReach(Level));
}

void CardInfo::CalculateMaxCardCount() {
    MaxCardCount = CopiesToReach(metaManager::current->getIntMeta("cardMeta:MaxCardLevel"));
}

}  // namespace VarnikTowerDefence
