/*
 * Lays out the store's page as a header above a scrolling column of six sections. This code
 * decides only their order and spacing: Section makes an empty stack, puts the shop's component on
 * it and binds the handle through which StoreUI later calls that shop's Init.
 */
#include "screens/store/StoreUI.h"

#include "screens/rewards/FreeGemShop.h"
#include "screens/store/ChestShop.h"
#include "screens/store/CopperShop.h"
#include "screens/store/DailyDealShop.h"
#include "screens/store/GemPackShop.h"
#include "screens/store/PackShop.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

template <class Shop>
Node Section(Handle<Shop>& shop) {
    return Stack().FillX().With<Shop>().Bind(shop);
}

}  // namespace

void StoreUI::Build() {
    const Node sections =
        Column(Section(ThePackShop), Column(Heading("Free Gems"), Section(TheFreeGemShop)).Gap(12).FillX(),
               Section(TheDailyDealShop), Section(TheChestShop), Section(TheCopperShop), Section(TheGemPackShop))
            .Gap(26)
            .Pad(18, 6, 18, 28)
            .FillX()
            .Bind(ContentParent);
    // Theme::CloseButton is qualified because the handle of the same name hides it inside the
    // class. The padding by the two bar heights keeps the header and the list out from under the
    // bars.
    Add(PageGround().Add(Column(PageHeader("Store", Stack(), Theme::CloseButton().Bind(CloseButton)).Margin(18, 0),
                                Scroll(sections).FillX().Grow().Bind(ScrollR))
                             .Pad(0, TopBarHeight, 0, BottomBarHeight)
                             .Fill()
                             .Bind(StoreViewParent)));
}

}  // namespace VarnikTowerDefence
