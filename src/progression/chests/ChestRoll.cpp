/*
 * Rolls the contents of a chest: how much currency, which rarities and which cards.
 * getChestContents settles the seed, the amounts and the rarity percentages; generateChestContents
 * then deals the cards in turns and joins the parts. Both stages draw from one shared generator,
 * so the number and order of draws shape the result, and an extra draw shifts those after it.
 * Eligible cards come from the player's collection, so an equal chest number gives equal contents
 * only while that and the other inputs stay the same.
 */
#include <numeric>

#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/Chest.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

namespace {

constexpr int RarityCount = 6;
// By rarity, from Common.
using PerRarity = std::array<double, RarityCount>;

// Each rarity's whole share of 100, by the cards that can still use copies. Each step to a commoner rarity multiplies
// a card's weight by the base.
PerRarity RarityPercentages(double base, bool giveTowerOnly) {
    PerRarity weights;
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        const auto cards = metaManager::getRarityCards(static_cast<RarityType>(rarity), giveTowerOnly);
        // A rarity without eligible cards gets weight 0. With base 2 and one card in each, the
        // weights from Common to Epic are 64, 32, 16, 8, 4 and 2.
        weights[rarity] = std::pow(base, RarityCount - rarity) * static_cast<double>(cards.size());
    }
    const double sum = std::accumulate(weights.rbegin(), weights.rend(), 0.0);
    // Those weights sum to 126 and become 50, 25, 12, 6, 3 and 1. Truncation loses 3 of the 100,
    // which DrawRarity leaves to Common. The test for a positive sum avoids dividing by zero when
    // no card is eligible.
    for (double& weight : weights) weight = sum > 0 ? std::trunc(weight * 100 / sum) : 0;
    return weights;
}

// Common takes whatever the others leave.
RarityType DrawRarity(const PerRarity& percentages) {
    const double drawn = SharedRandom().Range(0.f, 100.f);
    double limit = 0;
    // Adds up the shares from the rarest. With the shares 25, 12, 6, 3 and 1 from UnCommon to
    // Epic, a draw below 1 is Epic, below 4 Elite, below 10 UltraRare, below 22 Rare, below 47
    // UnCommon, and the rest Common.
    for (int rarity = RarityCount - 1; rarity > 0; --rarity) {
        limit += percentages[rarity];
        if (drawn < limit) return static_cast<RarityType>(rarity);
    }
    return RarityType::Common;
}

template <class Kind>
void Append(ChestContents& contents, const std::vector<Kind>& more) {
    // make_shared on the concrete Kind copies the whole object and also destroys it as that Kind,
    // which matters because ChestContent has no virtual destructor.
    for (const Kind& content : more) contents.push_back(std::make_shared<Kind>(content));
}

}  // namespace

// The store shows a chest before it is bought, so the same number must give the same draws in the same order.
ChestContents metaManager::getChestContents(ChestType cType, int chestNumber, int chestWave, double goldBonus) {
    // This may generate the wave, which reseeds: it has to come before our seed.
    const double waveGold = getWaveGold(chestWave > 0 ? chestWave : StageController::Instance->TotalLevel());
    Random& random = SharedRandom();
    // A number below 1 leaves the generator where it is, so such a chest can't be repeated by its
    // number.
    if (chestNumber >= 1) random.Seed(chestNumber);

    const auto ofKind = [&](std::string_view key) { return mDocument.At("chest", NameOf(cType), key).Int; };
    // The kind's scale times the general ratios gives the range: a scale of 100 with ratios 0.8
    // and 1.2 draws between 80 and 120.
    const auto drawAmount = [&](const std::string& currency) {
        const auto scale = static_cast<float>(ofKind(currency));
        return random.Range(scale * mDocument.At("chest", "General", currency + "StartRatio").Float,
                            scale * mDocument.At("chest", "General", currency + "EndRatio").Float);
    };
    // The && makes this draw happen for InGame chests only. Swapping the operands would use up a
    // draw for the other types and change their contents.
    const bool giveTowerOnly = cType == ChestType::InGame && random.Value() < getFloatMeta("chest:InGame:givingRatio");
    // The three amounts are drawn in separate statements to fix their order; inside the call
    // below, C++ would leave the order of the arguments open.
    const double gold = waveGold * goldBonus * drawAmount("gold");
    const int copper = SaturatingInt(drawAmount("copper"));
    const int gems = SaturatingInt(drawAmount("gem"));

    const auto [common, unCommon, rare, ultraRare, elite, epic] =
        RarityPercentages(getDoubleMeta("cardMeta:rarityDifferantialIndex"), giveTowerOnly);
    return generateChestContents(ofKind("cardperturn"), ofKind("cardCount"), common, unCommon, rare, ultraRare, elite,
                                 epic, gold, copper, gems, 0, giveTowerOnly);
}

ChestContents metaManager::generateChestContents(int cardPerTurn, int totalCardCount, double commonPercentage,
                                                 double unCommonPercentage, double rarePercentage,
                                                 double ultraRarePercentage, double elitePercentage,
                                                 double epicPercentage, double goldAmount, int copperAmount,
                                                 int gemAmount, int itemAmount, bool giveTowerOnly) {
    std::vector<ChestCurrency> currencies;
    if (goldAmount > 0) fillChestCurrencyGold(currencies, goldAmount);
    if (copperAmount > 0) fillChestCurrencyCopper(currencies, copperAmount);
    if (gemAmount > 0) fillChestCurrencyGem(currencies, gemAmount);
    std::vector<ChestItem> items;
    if (itemAmount > 0) fillChestItem(items, itemAmount);

    const PerRarity percentages = {commonPercentage,    unCommonPercentage, rarePercentage,
                                   ultraRarePercentage, elitePercentage,    epicPercentage};
    std::vector<ChestCard> cards;
    // Each turn puts one card's copies in the chest: 10 cards at 4 per turn go in as 4, 4 and 2
    // while the drawn rarities have cards.
    for (int remaining = totalCardCount; remaining > 0;) {
        int placed =
            fillCardsByRarity(cards, std::clamp(cardPerTurn, 0, remaining), DrawRarity(percentages), giveTowerOnly);
        // If the turn placed nothing, as when the drawn rarity has no eligible card, a single copy
        // is tried from Common upwards until a rarity has one.
        for (int rarity = 0; placed == 0 && rarity < RarityCount; ++rarity)
            placed = fillCardsByRarity(cards, 1, static_cast<RarityType>(rarity), giveTowerOnly);
        // No rarity has an eligible card. Without this exit the loop would never end; the chest
        // just holds fewer cards than asked for.
        if (placed == 0) break;
        remaining -= placed;
    }

    ChestContents contents;
    Append(contents, currencies);
    Append(contents, cards);
    Append(contents, items);
    return contents;
}

int metaManager::fillCardsByRarity(std::vector<ChestCard>& chestCards, int cardAmount, RarityType rarity,
                                   bool giveTowerOnly) {
    const std::vector<CardInfo*> cards = getRarityCards(rarity, giveTowerOnly);
    if (cards.empty()) return 0;
    CardInfo* card = cards[SharedRandom().Range(0, static_cast<int>(cards.size()))];
    // A card drawn again adds to its entry, so the chest lists each card once with its total.
    if (const auto held = std::ranges::find(chestCards, card, &ChestCard::Info); held != chestCards.end())
        held->Amount += cardAmount;
    else
        chestCards.emplace_back(card, cardAmount);
    return cardAmount;
}

std::vector<CardInfo*> metaManager::getRarityCards(RarityType rarity, bool giveTowerOnly) {
    const CardManager& cards = *CardManager::Instance;
    // Passing true leaves out locked cards. The percentages and the dealing both use this list, so
    // they agree on which cards are eligible.
    return giveTowerOnly ? cards.GetTowerCardsByRarity(rarity, true) : cards.GetCardsByRarity(rarity, true);
}

void metaManager::fillChestCurrencyGold(std::vector<ChestCurrency>& currencies, double amount) {
    // Fills the one amount that belongs to the currency type, which is the one Grant reads.
    currencies.emplace_back(CurrencyType::Gold).GoldAmount = amount;
}

void metaManager::fillChestCurrencyCopper(std::vector<ChestCurrency>& currencies, int amount) {
    currencies.emplace_back(CurrencyType::Copper).CopperAmount = amount;
}

void metaManager::fillChestCurrencyGem(std::vector<ChestCurrency>& currencies, int amount) {
    currencies.emplace_back(CurrencyType::Gem).GemAmount = amount;
}

void metaManager::fillChestItem(std::vector<ChestItem>& items, int amount) {
    // Without an item manager the chest simply gets no item.
    if (ItemManager::Instance) items.emplace_back(ItemManager::Instance->GetItem(ItemType::DamageBonus), amount);
}

}  // namespace VarnikTowerDefence
