/*
 * Builds a page that holds only a header titled Upgrades and a close button, and closes the page
 * on its click.
 */
#include "hud/menu/UpgradeByGoldUI.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void UpgradeByGoldUI::Build() {
    Add(PageGround()
            .Pad(16, TopBarHeight)
            .Add(PageHeader("Upgrades", Stack(), Theme::CloseButton().Bind(CloseButton)).AtY(Align::Start)));
    CloseButton->OnClick.Subscribe(this, &UpgradeByGoldUI::Close);
}

}  // namespace VarnikTowerDefence
