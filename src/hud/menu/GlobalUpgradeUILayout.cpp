/*
 * Builds the cards page and its help popup, and binds the toggles, buttons and tabs that
 * GlobalUpgradeUI drives.
 */
#include "hud/menu/GlobalUpgradeUI.h"

#include "hud/InGameNotification.h"
#include "hud/menu/TowerTabUI.h"
#include "hud/tutorial/TutorialPopup.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void GlobalUpgradeUI::Build() {
    // The toggle is taken by reference so that Bind fills the member itself and not a copy.
    const auto header = [](const char* text, InGameNotificationType news, Handle<Toggle>& toggle) {
        return Tab(text).Bind(toggle).Add(NotificationBadge(news));
    };
    // The three tabs share one space and all start hidden, so nothing shows until OpenTab picks
    // one. The padding keeps the contents clear of the top and bottom bars. CloseButton needs its
    // Theme prefix because the member of that name hides the function.
    Add(PageGround().Add(
        Column(PageHeader("Cards", Tappable(Icon("icons/question", 72)).Named("CardsHelp").Bind(HelpButton),
                          Theme::CloseButton().Bind(CloseButton))
                   .Margin(18, 0),
               Tabs({header("Towers", InGameNotificationType::TowerTab, TowerTabToggle),
                     header("Dragons", InGameNotificationType::DragonTab, DragonTabToggle),
                     header("Slashers", InGameNotificationType::SlasherTab, SlasherTabToggle)})
                   .Margin(20, 0),
               Stack(Stack().Fill().With<TowerTabUI>().Bind(TowerTab).Hidden(),
                     Stack().Fill().With<TabUI>(CardType::Dragon).Bind(DragonTab).Hidden(),
                     Stack().Fill().With<TabUI>(CardType::Slasher).Bind(SlasherTab).Hidden())
                   .FillX()
                   .Grow())
            .Gap(6)
            .Pad(0, TopBarHeight, 0, BottomBarHeight)
            .Fill()
            .Bind(GlobalUpgradeViewParent)));
    // A screen of its own in the popup order, not a child of the page; OnHelpClick opens it.
    CurrentTutorialPopup =
        AddScreen<TutorialPopup>("CardsHelpPopup", DrawOrder::Popups, "Cards", "icons/cards",
                                 "Chests hold copies of your cards. Collect enough of one, and copper upgrades it for "
                                 "good: a prestige never takes a card's level away.");
}

}  // namespace VarnikTowerDefence
