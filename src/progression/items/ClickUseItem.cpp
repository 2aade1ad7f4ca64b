/*
 * Carries out the items that act at once. Use checks the price, runs the effect that belongs to
 * the item's kind, and only then pays and, if the item asks for it, goes back to the battle.
 */
#include "progression/items/ClickUseItem.h"

#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "hud/flights/FlyingManager.h"
#include "hud/menu/BottomMenuUI.h"
#include "screens/items/GlobalItemUI.h"
#include "towers/field/CollectableGoldManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

namespace {

// The coins start along a diagonal, measured from the land's centre. The bag is paid for, so the save owes their gold
// until they land.
void SpillGoldBag() {
    constexpr int coins = 20;
    constexpr Vec2 first = {1, 0}, step = {-0.1f, 4.48f / coins};
    // Each coin carries a twentieth of the offered gold, so an offer of 1000 falls as 20 coins of
    // 50.
    const double share = CurrencyManager::GetOfferedGoldAmount() / coins;
    const Vec2 start = MapManager::Instance->CurrentBattleMap()->MapCenter->Position().XY() + first;
    for (int i = 0; i < coins; ++i)
        CollectableGoldManager::Instance->DropOwedGold(share, start + step * static_cast<float>(i));
}

void GivePrestigeOrbs(const GameObject* flyOrigin) {
    constexpr int maxIcons = 20;
    CoreGameController::Instance->GiveOrb(true);
    BottomMenuUI::Instance->GlobalItem->ResetItems();
    // This limits only the icons that fly: an amount of 7 sends 7, and 500 sends 20.
    const int icons = std::min(SaturatingInt(CurrencyManager::GetPrestigeOfferOrbAmount(true)), maxIcons);
    FlyingManager::Instance->FlyCoinToGlobalCurrency(FlyAnimType::Scatter, CurrencyType::Prestige, icons, flyOrigin);
}

}  // namespace

void ClickUseItem::Use(int gemPrice, const GameObject* flyOrigin) {
    // A refused use ends here, before any effect or payment.
    if (!CanUse(gemPrice)) return Log::Error(fmt::format("Illegal Item Use:{}", NameOf(Kind())));
    switch (Kind()) {
        case ItemType::GoldBag: SpillGoldBag(); break;
        case ItemType::PrestigePass: GivePrestigeOrbs(flyOrigin); break;
        case ItemType::SkipStage: CoreGameController::Instance->StartSkipStage(); break;
        default: break;
    }
    AfterUse(gemPrice);
    ReturnToBattleIfAsked();
}

}  // namespace VarnikTowerDefence
