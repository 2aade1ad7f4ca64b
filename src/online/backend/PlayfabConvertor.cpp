/*
 * Turns the backend's item ids into pack items the game can give out. The dictionaries from id to
 * type are filled at the first lookup and then kept. An id is looked for among towers, dragons and
 * slashers, which give a card, and then among items; currency needs no id and skips the lookup.
 */
#include "online/backend/PlayfabConvertor.h"

#include "progression/cards/CardManager.h"

namespace VarnikTowerDefence {

void PlayfabConvertor::TryToFillDictionaries() {
    // The tower dictionary stands for all four, as they are filled together.
    if (!TowerDictionary.empty()) return;
    // Indexed by the base tower's enum value, so the names must stay in the order of those
    // enumerators.
    constexpr const char* towers[] = {"Arrow",  "Ice",       "Cannon",   "Elf",   "Curse",
                                      "Poison", "Musketeer", "Teleport", "Rocket"};
    // A type that is its own base gets the plain id, such as "ArrowTower"; one with another type
    // as its base gets that base's name with a prefix, "GoldenArrowTower".
    for (const TowerType type : MembersOf<TowerType>())
        TowerDictionary[fmt::format("{}{}Tower", type == BaseTowerType(type) ? "" : "Golden",
                                    towers[static_cast<int>(BaseTowerType(type))])] = type;
    DragonDictionary = {
        {"GreenDragon", DragonType::green}, {"BlueDragon", DragonType::blue}, {"RedDragon", DragonType::red}};
    SlasherDictionary = {{"DaggerSlasher", SlasherType::dagger},
                         {"PoisonSlasher", SlasherType::poison},
                         {"MerhantSlasher", SlasherType::merchant},
                         {"FreezeSlasher", SlasherType::freeze}};
    // None is left out, so that "NoneItem" counts as an unknown id.
    for (const ItemType type : MembersOf<ItemType>())
        if (type != ItemType::None) ItemDictionary[NameOf(type) + "Item"] = type;
}

std::shared_ptr<const PackItem> PlayfabConvertor::GetPlayfabItem(const std::string& itemId, int amount) {
    TryToFillDictionaries();
    const CardManager& cards = *CardManager::Instance;
    // Each contains test comes before the [] lookup, because [] on a missing id would add it with
    // a default type and make later lookups find it.
    const CardInfo* card = TowerDictionary.contains(itemId)     ? cards.GetTowerCardInfo(TowerDictionary[itemId])
                           : DragonDictionary.contains(itemId)  ? cards.GetDragonCardInfo(DragonDictionary[itemId])
                           : SlasherDictionary.contains(itemId) ? cards.GetSlasherCardInfo(SlasherDictionary[itemId])
                                                                : nullptr;
    if (card) return std::make_shared<CardPackItem>(card->BaseCard->ID, amount);
    if (ItemDictionary.contains(itemId)) return std::make_shared<ItemPackItem>(ItemDictionary[itemId], amount);
    // An unknown id is logged and gives null, so callers must test the result before using it.
    Log::Error("Playfab itemId not found: " + itemId);
    return nullptr;
}

std::shared_ptr<const PackItem> PlayfabConvertor::GetPlayfabItemWithCurrency(CurrencyType currencyType, int amount) {
    return std::make_shared<CurrencyPackItem>(currencyType, amount);
}

}  // namespace VarnikTowerDefence
