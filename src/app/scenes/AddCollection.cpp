/*
 * Adds the quest, card, chest and purchase screens, stacked by draw order. It has to run after
 * AddHud, because the quest list is placed inside the battle interface.
 */
#include "app/scenes/MainScene.h"
#include "hud/InGameUI.h"
#include "screens/cards/CardUpgradeUI.h"
#include "screens/cards/DetailedCardUI.h"
#include "screens/cards/SlotScreenUI.h"
#include "screens/chests/ChestOpenUI.h"
#include "screens/quests/QuestMenuController.h"
#include "screens/quests/QuestUI.h"
#include "screens/store/BuyPopupUI.h"
#include "screens/store/TransactionPopup.h"
#include "theme/Theme.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddCollection() {
    // These two open a card's details over themselves.
    auto* questMenu = AddScreen<QuestMenuController>("QuestMenu", DrawOrder::DetailedCard - 1);
    AddScreen<SlotScreenUI>("SlotScreen", DrawOrder::DetailedCard - 1);
    // The quest list gets no draw order of its own: it hangs under QuestParent, which the "Hud"
    // object must already hold. It is also given the quest menu made above, so that line has to
    // stay ahead of this one.
    Scene::Add<QuestUI>("QuestUI", Scene::Find("Hud")->Get<InGameUI>()->QuestParent.Get(), questMenu);
    AddScreen<DetailedCardUI>("DetailedCard", DrawOrder::DetailedCard);
    AddScreen<CardUpgradeUI>("CardUpgrade", DrawOrder::FullScreens);
    AddScreen<ChestOpenUI>("ChestOpen", DrawOrder::FullScreens);
    AddScreen<BuyPopupUI>("BuyMissingPopup", DrawOrder::BuyMissing);
    AddScreen<TransactionPopup>("Transaction", DrawOrder::Transaction);
}

}  // namespace App
