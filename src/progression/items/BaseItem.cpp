/*
 * Decides whether a use can be paid for and then settles it. Derived items call CanUse before they
 * act and AfterUse once they have, as AfterUse doesn't check the balance again.
 */
#include "progression/items/BaseItem.h"

#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/menu/BottomMenuUI.h"
#include "online/AnalyticsManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/items/ItemManager.h"
#include "screens/items/GlobalItemUI.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

bool BaseItem::CanUse(int gemPrice) const {
    const bool canPay = CurrencyManager::Instance->CanSpendGem(gemPrice);
    // A pre-usable item needs both the gems and a use left; any other needs only one of the two.
    return ItemInfo->BaseItem->IsPreUsable ? canPay && ItemInfo->PreAmount > 0 : canPay || ItemInfo->Amount > 0;
}

void BaseItem::AfterUse(int gemPrice) {
    const bool isPreUsable = ItemInfo->BaseItem->IsPreUsable;
    // Read before DecreaseAmount changes Amount. With one unit left, a later check would see 0 and
    // charge gems as well.
    const bool isFree = !isPreUsable && ItemInfo->Amount > 0;
    if (isPreUsable || isFree) ItemManager::Instance->DecreaseAmount(Kind(), 1);
    if (!isFree) CurrencyManager::Instance->DecreaseGem(gemPrice);

    if (PlayfabManager::Instance) PlayfabManager::Instance->SendItemEvent(Kind(), gemPrice);
    AnalyticsManager::Current->onItemUsed(Kind());
    SaveLoadManager::Instance->SetNewStatEvent(StatEventType::ItemUsed, std::string(NameOf(Kind())));
}

void BaseItem::ReturnToBattleIfAsked() const {
    if (!ItemInfo->BaseItem->CloseAfterClick) return;
    MapManager::Instance->GotoBattleMap();
    BottomMenuUI::Instance->GlobalItem->Close();
}

}  // namespace VarnikTowerDefence
