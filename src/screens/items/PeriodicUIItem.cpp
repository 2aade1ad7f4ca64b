/*
 * Gives timed items their text and their use, which sends the icon flying from the row to
 * PeriodicItemButon.
 */
#include "screens/items/PeriodicUIItem.h"

#include "data/balance/metaManager.h"
#include "engine/ui/Node.h"
#include "hud/flights/FlyingManager.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "progression/items/BaseItem.h"

namespace VarnikTowerDefence {

std::string PeriodicUIItem::KindText() const {
    // The gold bonus comes from the balance data, so its text is built here; other kinds bring
    // their own PopupText.
    if (mItem->Kind() != ItemType::PeriodicGold) return mItem->ItemInfo->BaseItem->PopupText;
    return fmt::format("Collect {}X more golds.", metaManager::current->getPeriodicGoldBonus());
}

void PeriodicUIItem::Use() {
    FlyingManager::Instance->FlyCard(1, IconImage->Picture, Object().Position(),
                                     ActivePeriodicItemsManager::Instance->PeriodicItemButon->Position(), {});
    mItem->Use(gemPrice, &IconImage->Object());
}

}  // namespace VarnikTowerDefence
