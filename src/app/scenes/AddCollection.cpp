#include "app/scenes/MainScene.h"
#include "screens/cards/CardUpgradeUI.h"
#include "screens/cards/DetailedCardUI.h"
#include "screens/cards/SlotScreenUI.h"
#include "screens/chests/ChestOpenUI.h"
#include "screens/store/BuyPopupUI.h"
#include "screens/store/TransactionPopup.h"
#include "theme/Theme.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddCollection() {
    AddScreen<SlotScreenUI>("SlotScreen", DrawOrder::DetailedCard - 1);
    AddScreen<DetailedCardUI>("DetailedCard", DrawOrder::DetailedCard);
    AddScreen<CardUpgradeUI>("CardUpgrade", DrawOrder::FullScreens);
    AddScreen<ChestOpenUI>("ChestOpen", DrawOrder::FullScreens);
    AddScreen<BuyPopupUI>("BuyMissingPopup", DrawOrder::BuyMissing);
    AddScreen<TransactionPopup>("Transaction", DrawOrder::Transaction);
}

}  // namespace App
