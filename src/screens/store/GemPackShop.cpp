/*
 * Lays out the gem tiles and, on Init, gives each one the product of its tier.
 */
#include "screens/store/GemPackShop.h"

#include "online/purchases/Purchaser.h"
#include "screens/store/StoreGemCardUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void GemPackShop::Build() {
    const Node tiles = Grid(3).Gap(12).FillX();
    // The tier is raised before use, so index 0 gets tier 1 and index 5 tier 6; FillGemTiers must
    // count the same way.
    for (int tier = 0; Handle<StoreGemCardUI> & tile : GemCardTiers)
        tiles.Add(Stack().Fill().With<StoreGemCardUI>(++tier).Bind(tile));
    Add(Column(Heading("Gems"), tiles).Gap(12).FillX());
}

void GemPackShop::FillGemTiers() {
    for (int tier = 0; StoreGemCardUI * tile : GemCardTiers)
        tile->Init(Purchaser::Instance->GetConsumableGemItem(static_cast<GemTierType>(++tier)));
}

}  // namespace VarnikTowerDefence
