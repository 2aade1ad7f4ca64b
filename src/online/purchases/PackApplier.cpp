/*
 * Walks a pack's entries and hands each to the manager that keeps its kind: cards, items or the
 * wallet's currencies.
 */
#include "online/purchases/PackApplier.h"

#include "data/CurrencyManager.h"

namespace VarnikTowerDefence {

namespace {

void GrantCurrency(const CurrencyPackItem& entry) {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    if (entry.CType == CurrencyType::Copper) wallet.IncreaseCopper(entry.CopperAmount, false);
    if (entry.CType == CurrencyType::Gem) wallet.IncreaseGem(entry.GemAmount, false);
    if (entry.CType == CurrencyType::Gold) wallet.IncreaseGold(entry.GoldAmount);
}

}  // namespace

void PackApplier::ApplyPlayfabPack(const std::optional<PlayfabPack>& pack) {
    if (!pack) return;
    for (const auto& entry : pack->Items) {
        if (entry->ItemType == PackItemType::Card) {
            // The cast relies on the tag, which the constructor of each entry type sets for
            // itself.
            const auto& card = static_cast<const CardPackItem&>(*entry);
            CardManager::Instance->GiveCard(card.CardId, card.Amount);
        } else if (entry->ItemType == PackItemType::Item) {
            const auto& item = static_cast<const ItemPackItem&>(*entry);
            ItemManager::Instance->IncreaseAmount(item.Kind, item.Amount);
        } else {
            // Whatever is neither card nor item is read as a currency, so a new kind needs its own
            // branch above.
            GrantCurrency(static_cast<const CurrencyPackItem&>(*entry));
        }
    }
}

}  // namespace VarnikTowerDefence
