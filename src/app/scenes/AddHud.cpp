/*
 * Adds the battle interface, the info popups that lie over it, and the bottom menu, currency bar
 * and flights on layers of their own.
 */
#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "hud/GlobalUIManager.h"
#include "hud/InGameCurrencyInfoUI.h"
#include "hud/InGameUI.h"
#include "hud/flights/FlyingManager.h"
#include "hud/info/PressablePopup.h"
#include "hud/menu/BottomMenuUI.h"
#include "theme/Theme.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddHud() {
    // AddCollection and AddStore find this object by its name and attach their parts to it, so a
    // new name has to be changed there too.
    AddScreen<InGameUI>("Hud", DrawOrder::Hud);
    AddScreen<EnemyPressablePopup>("EnemyInfo", DrawOrder::OverHud);
    AddScreen<BossPressablePopup>("BossInfo", DrawOrder::OverHud);
    AddScreen<GoldPressablePopup>("GoldInfo", DrawOrder::OverHud);
    AddScreen<InGameCurrencyInfoUI>("CurrencyInfo", DrawOrder::OverHud);
    AddScreen<BottomMenuUI>("BottomMenu", DrawOrder::BottomMenu);
    // AddSettings looks this one up as "Currencies" and puts its buttons into the corner of the
    // currency bar.
    AddScreen<GlobalUIManager>("Currencies", DrawOrder::CurrencyBar);
    AddScreen<FlyingManager>("Flights", DrawOrder::Flights);
}

}  // namespace App
