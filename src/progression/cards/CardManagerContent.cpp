/*
 * Fills the authored card lists from content/cards.json and the rarity colours from the theme.
 * Build reads the fields common to all kinds through one template, then adds those that a single
 * kind has. It appends to the lists, so it should run once per manager, before Init takes the
 * addresses of their elements.
 */
#include <set>

#include "engine/data/Content.h"
#include "progression/cards/CardManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

namespace {

// Kind is the concrete struct and type is its tag. The two must agree, since the As methods cast
// by the tag.
template <class Kind>
Kind ReadCard(const Content& entry, CardType type, std::set<std::string>& ids) {
    Kind card;
    card.Name = entry["Name"].Text();
    card.ShortName = entry["ShortName"].Text();
    card.DetailedInfo = entry["DetailedInfo"].Text();
    card.ID = entry["ID"].Text();
    card.MetaKey = entry["MetaKey"].Text();
    card.Icon = entry["Icon"].Text();
    card.CType = type;
    card.Rarity = entry["Rarity"].Enum<RarityType>();
    card.DefaultUnlocked = entry.Bool("DefaultUnlocked", false);
    // The set is shared by all three lists, so a dragon with a tower's id is reported too;
    // GetCardByID searches the kinds together.
    if (!ids.insert(card.ID).second) entry.Fail("a second card with the id " + card.ID);
    return card;
}

Sprite IconOf(TowerClassType classType) {
    if (classType == TowerClassType::Ranger) return "icons/class_ranger";
    return classType == TowerClassType::Support ? "icons/class_support" : "icons/class_heavy";
}

Color ColourOf(RarityType rarity) {
    // Relies on the palette numbering the rarities as RarityType does.
    return Theme::Palette::OfRarity(static_cast<int>(rarity));
}

}  // namespace

void CardManager::Build() {
    const Content content = Content::Load("content/cards.json");
    std::set<std::string> ids;
    for (const Content& entry : content["Towers"].List()) {
        // The reference holds only until the next emplace_back, which may move the elements.
        TowerCard& card = TCards.TowerCardList.emplace_back(ReadCard<TowerCard>(entry, CardType::Tower, ids));
        card.ClassType = entry["ClassType"].Enum<TowerClassType>();
        card.ClassIcon = IconOf(card.ClassType);
        card.SubClassType = entry["SubClassType"].Enum<TowerType>();
        card.Range = entry["Range"].Enum<RangeType>();
    }
    for (const Content& entry : content["Dragons"].List()) {
        DragonCard& card = DCards.DragonCardList.emplace_back(ReadCard<DragonCard>(entry, CardType::Dragon, ids));
        card.DragonType = entry["DragonType"].Enum<DragonType>();
    }
    for (const Content& entry : content["Slashers"].List()) {
        SlasherCard& card = SCards.SlasherCardList.emplace_back(ReadCard<SlasherCard>(entry, CardType::Slasher, ids));
        card.SlasherType = entry["SlasherType"].Enum<SlasherType>();
    }

    using enum RarityType;
    // Designated initialisers must keep the order in which CardDefaults declares its members, so
    // UnCommon stands before Common.
    CDefaults = {.UnCommonColor = ColourOf(UnCommon),
                 .CommonColor = ColourOf(Common),
                 .RareColor = ColourOf(Rare),
                 .UltraRareColor = ColourOf(UltraRare),
                 .EliteColor = ColourOf(Elite),
                 .EpicColor = ColourOf(Epic)};
}

}  // namespace VarnikTowerDefence
