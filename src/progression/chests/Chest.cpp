/*
 * Maps a chest type to its English name.
 */
#include "progression/chests/Chest.h"

namespace VarnikTowerDefence {

std::string Chest::GetChestName(ChestType ct) {
    switch (ct) {
        case ChestType::Wood: return "Wooden Chest";
        case ChestType::Iron: return "Iron Chest";
        case ChestType::Gold: return "Golden Chest";
        case ChestType::InGame: return "Basic Chest";
        case ChestType::Free: return "Free Chest";
        case ChestType::Boss: return "Boss Chest";
    }
    // Only for a value that no case names. Without a default label, compilers can warn about a new
    // type.
    return "The Chest";
}

}  // namespace VarnikTowerDefence
