/*
 * Builds one tile for each member of IngotShopType, in a grid four wide, and initialises them
 * together.
 */
#include "screens/store/CopperShop.h"

#include "screens/store/StoreCopperUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void CopperShop::Build() {
    const Node tiles = Grid(4).Gap(8).FillX();
    for (const IngotShopType tier : MembersOf<IngotShopType>())
        tiles.Add(Stack().Fill().With<StoreCopperUI>(tier).Bind(Coppers.emplace_back()));
    Add(Column(Heading("Copper"), tiles).Gap(12).FillX());
}

// Reaches only the tiles that Build has added, in the order of the enum.
void CopperShop::Init() {
    for (StoreCopperUI* copper : Coppers) copper->Init();
}

}  // namespace VarnikTowerDefence
