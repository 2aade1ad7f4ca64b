/*
 * Hands the contents of a rolled chest to the managers for cards, items and currencies. ApplyChest
 * picks a Grant overload by ContentType, so the manager for each kind in the chest must exist.
 * Nothing marks a chest as applied: a second call grants it again.
 */
#include "progression/chests/ChestApplier.h"

#include "data/CurrencyManager.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

namespace {

void Grant(const ChestCard& card) {
    // GiveCard takes care of unlocking, notices, events and saving.
    CardManager::Instance->GiveCard(card.Info->BaseCard->ID, card.Amount);
}

void Grant(const ChestItem& item) {
    ItemManager::Instance->IncreaseAmount(item.Info->BaseItem->ItemT, item.Amount);
}

void Grant(const ChestCurrency& currency) {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    switch (currency.CurrencyT) {
        case CurrencyType::Gold: return wallet.IncreaseGold(currency.GoldAmount);
        case CurrencyType::Copper: return wallet.IncreaseCopper(currency.CopperAmount, true);
        case CurrencyType::Gem: return wallet.IncreaseGem(currency.GemAmount, true);
        // ChestCurrency has no amount for this one, so nothing is granted.
        case CurrencyType::Prestige: return;
    }
}

}  // namespace

void ChestApplier::ApplyChest(const Chest& chestInfo) {
    for (const auto& content : chestInfo.Contents) {
        // ChestContent has no virtual functions, so the tag set by the constructors alone tells
        // the kinds apart, and each cast must match its case.
        switch (content->ContentType) {
            case ChestContentType::Card: Grant(static_cast<const ChestCard&>(*content)); break;
            case ChestContentType::Item: Grant(static_cast<const ChestItem&>(*content)); break;
            case ChestContentType::Currency: Grant(static_cast<const ChestCurrency&>(*content)); break;
        }
    }
}

}  // namespace VarnikTowerDefence
