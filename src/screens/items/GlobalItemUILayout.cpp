/*
 * Lays out the items page and prepares what FillCardGrid needs: the three row templates and the
 * scrolling column behind ItemsParent. Build therefore has to run before Init.
 */
#include "screens/items/GlobalItemUI.h"

#include "hud/tutorial/TutorialPopup.h"
#include "screens/items/ClickUseUIItem.h"
#include "screens/items/PeriodicUIItem.h"
#include "screens/items/PermanentUIItem.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void GlobalItemUI::Build() {
    PermanentUIItemPrefab = Template::Of<PermanentUIItem>("PermanentItem");
    ClickUseItemPrefab = Template::Of<ClickUseUIItem>("ClickUseItem");
    PeriodicItemPrefab = Template::Of<PeriodicUIItem>("PeriodicItem");
    // The padding keeps the content clear of the bars at the top and bottom. CloseButton needs its
    // Theme qualifier, because inside this class the plain name means the member handle.
    Add(PageGround().Add(
        Column(PageHeader("Items", Tappable(Icon("icons/question", 72)).Named("ItemsHelp").Bind(HelpButton),
                          Theme::CloseButton().Bind(CloseButton))
                   .Margin(18, 0),
               Scroll(Column().Gap(10).Pad(18, 0, 18, 20).FillX().Bind(ItemsParent)).FillX().Grow())
            .Pad(0, TopBarHeight, 0, BottomBarHeight)
            .Fill()
            .Bind(GlobalItemViewParent)));
    CurrentTutorialPopup =
        AddScreen<TutorialPopup>("ItemsHelpPopup", DrawOrder::Popups, "Items", "icons/items",
                                 "Some items make you stronger for good, some pay at once, and some last a while. They "
                                 "cost gems, unless you hold a free one: the red number counts those.");
}

void GlobalItemUI::AddHeading(const std::string& title) {
    // Wraps the existing column in a Node to append to it, so a heading lands below whatever has
    // been added so far.
    Node(ItemsParent).Add(Heading(title).Margin(0, 10, 0, 2));
}

}  // namespace VarnikTowerDefence
