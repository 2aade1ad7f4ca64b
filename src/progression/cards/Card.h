/*
 * Holds the authored side of the cards: a common base and one derived struct per kind, with CType
 * as the tag that tells them apart. The As methods turn a base pointer back into its kind by that
 * tag alone, so CType has to match the struct an object was created as. The lists store cards by
 * value and CardInfo points at their elements, so they must not grow once an inventory has been
 * built on them.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

BOOST_DEFINE_ENUM_CLASS(RangeType, Close, Medium, Long)
BOOST_DEFINE_ENUM_CLASS(FireRateType, Slow, Medium, Fast, VeryFast)

struct DragonCard;
struct SlasherCard;
struct TowerCard;

// A card as content/cards.json gives it. What the player has of it is in CardInfo.
struct Card {
    // Each is none for a card of another kind.
    const TowerCard* AsTower() const;
    const DragonCard* AsDragon() const;
    const SlasherCard* AsSlasher() const;

    std::string Name, ShortName, DetailedInfo;
    // Its key in saves, packs and deals.
    std::string ID;
    std::string MetaKey;
    Sprite Icon;
    CardType CType = CardType::Tower;
    RarityType Rarity = RarityType::Common;
    bool DefaultUnlocked = false;
};

struct TowerCard : Card {
    Sprite ClassIcon;
    TowerClassType ClassType = TowerClassType::Ranger;
    TowerType SubClassType = TowerType::arrow;
    RangeType Range = RangeType::Medium;
};

struct DragonCard : Card {
    // The type is qualified because the member has the same name.
    VarnikTowerDefence::DragonType DragonType = {};
};

struct SlasherCard : Card {
    VarnikTowerDefence::SlasherType SlasherType = {};
};

struct TowerCards {
    std::vector<TowerCard> TowerCardList;
};

struct DragonCards {
    std::vector<DragonCard> DragonCardList;
};

struct SlasherCards {
    std::vector<SlasherCard> SlasherCardList;
};

struct CardDefaults {
    Color UnCommonColor, CommonColor, RareColor, UltraRareColor, EliteColor, EpicColor;
};

// Card has no virtual functions, so a dynamic_cast can't check this. CType defaults to Tower, so
// it must be set for the other kinds.
inline const TowerCard* Card::AsTower() const {
    return CType == CardType::Tower ? static_cast<const TowerCard*>(this) : nullptr;
}

inline const DragonCard* Card::AsDragon() const {
    return CType == CardType::Dragon ? static_cast<const DragonCard*>(this) : nullptr;
}

inline const SlasherCard* Card::AsSlasher() const {
    return CType == CardType::Slasher ? static_cast<const SlasherCard*>(this) : nullptr;
}

}  // namespace VarnikTowerDefence
