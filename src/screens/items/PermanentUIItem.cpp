/*
 * Shows what the next upgrade of a permanent item brings and buys it once the player confirms.
 */
#include "screens/items/PermanentUIItem.h"

#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "progression/items/BaseItem.h"

namespace VarnikTowerDefence {

namespace {

std::optional<double> Multiplier(ItemType kind, int level) {
    const metaManager& meta = *metaManager::current;
    switch (kind) {
        case ItemType::DamageBonus: return meta.getPermanentItemDamageMultipier(level);
        case ItemType::AttackSpeed: return meta.getPermanentItemAttackSpeedMultipier(level);
        case ItemType::GoldBonus: return meta.getPermanentItemGoldBonusMultipier(level);
        // No value means that the kind has no multiplier, and KindText then shows no figures.
        default: return std::nullopt;
    }
}

}  // namespace

std::string PermanentUIItem::KindText() const {
    const int level = mItem->ItemInfo->Level;
    // Level is the one on sale, not the one owned: at Level 3 the row shows the multiplier of 2 as
    // current and that of 3 as next.
    const auto now = Multiplier(mItem->Kind(), SaturatingSubtract(level, 1)), next = Multiplier(mItem->Kind(), level);
    if (!now || !next) return "";
    return fmt::format("Current :   x{}\n Next :  x{}", Extensions::ToStringNotation(*now),
                       Extensions::ToStringNotation(*next));
}

std::string PermanentUIItem::Question() const {
    return InfoStr + "\n" + UIItem::Question();
}

void PermanentUIItem::Use() {
    mItem->Upgrade(gemPrice);
}

}  // namespace VarnikTowerDefence
