/*
 * Lays out one free chest above a row of three priced ones, and passes Init on to each tile.
 */
#include "screens/store/ChestShop.h"

#include "screens/store/StoreChestUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void ChestShop::Build() {
    const auto tile = [this](ChestType type) {
        return Stack().Fill().With<StoreChestUI>(type).Bind(Chests.emplace_back());
    };
    // Built first, so Chests holds the free chest at index 0, then wood, iron and gold.
    const Node gift = tile(ChestType::Free);
    const Node priced = Grid(3).Gap(12).FillX();
    for (const ChestType type : {ChestType::Wood, ChestType::Iron, ChestType::Gold}) priced.Add(tile(type));
    Add(Column(Heading("Chests"), gift, priced).Gap(12).FillX());
}

// Needs Build to have run; before that the list is empty and nothing happens.
void ChestShop::Init() {
    for (StoreChestUI* chest : Chests) chest->Init();
}

}  // namespace VarnikTowerDefence
