#pragma once

#include "data/Game.h"
#include "online/purchases/PlayfabPack.h"

namespace VarnikTowerDefence {

// Turns the catalogue's item ids into the game's cards and items.
class PlayfabConvertor {
public:
    // None, and an error in the log, for an unknown id.
    static std::shared_ptr<const PackItem> GetPlayfabItem(const std::string& itemId, int amount);
    static std::shared_ptr<const PackItem> GetPlayfabItemWithCurrency(CurrencyType currencyType, int amount);
    static void TryToFillDictionaries();

private:
    static inline std::map<std::string, TowerType> TowerDictionary;
    static inline std::map<std::string, DragonType> DragonDictionary;
    static inline std::map<std::string, SlasherType> SlasherDictionary;
    static inline std::map<std::string, ItemType> ItemDictionary;
};

}  // namespace VarnikTowerDefence
