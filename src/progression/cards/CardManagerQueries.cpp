/*
 * Answers questions about the collection: filtered lists, single cards, levels, bonuses and
 * display classes. Lists are built by Where, which keeps the order of its input, and single cards
 * come from First or the tower dictionary, with null for no match. A returned list is a fresh
 * vector, but its pointers lead to the manager's own CardInfo objects, so a change made through
 * one changes the collection. The pointers hold only until Init rebuilds the inventory.
 */
#include "data/balance/metaManager.h"
#include "progression/cards/CardManager.h"

namespace VarnikTowerDefence {

namespace {

using List = CardManager::List;

template <class Test>
List Where(const List& cards, Test test) {
    List found;
    for (CardInfo* card : cards)
        if (test(*card)) found.push_back(card);
    return found;
}

template <class Test>
CardInfo* First(const List& cards, Test test) {
    const auto found = std::ranges::find_if(cards, [&](const CardInfo* card) { return test(*card); });
    return found == cards.end() ? nullptr : *found;
}

// The type is captured by value because the returned test outlives this call.
auto Is(CardType type) {
    return [type](const CardInfo& card) { return card.BaseCard->CType == type; };
}

int LevelOf(const CardInfo* card) {
    return card ? card->Level : 1;
}

}  // namespace

List CardManager::GetCards(CardType cType) const {
    return Where(mCardInventory, Is(cType));
}

CardInfo* CardManager::GetCardByID(std::string_view cardId) const {
    return First(mCardInventory, [&](const CardInfo& card) { return card.BaseCard->ID == cardId; });
}

CardInfo* CardManager::GetTowerCardInfo(TowerType tType) const {
    const auto found = mTowerCardsDict.find(tType);
    return found == mTowerCardsDict.end() ? nullptr : found->second;
}

List CardManager::GetTowerCardInfosFromClassType(TowerClassType tClassType) const {
    // AsTower can't give null here, since GetCards has already left only towers.
    return Where(GetCards(CardType::Tower),
                 [&](const CardInfo& card) { return card.BaseCard->AsTower()->ClassType == tClassType; });
}

CardInfo* CardManager::GetDragonCardInfo(DragonType dragonType) const {
    return First(mCardInventory, [&](const CardInfo& card) {
        // Null for the other kinds, so the check has to come before the comparison.
        const DragonCard* dragon = card.BaseCard->AsDragon();
        return dragon && dragon->DragonType == dragonType;
    });
}

CardInfo* CardManager::GetSlasherCardInfo(SlasherType slasherType) const {
    return First(mCardInventory, [&](const CardInfo& card) {
        const SlasherCard* slasher = card.BaseCard->AsSlasher();
        return slasher && slasher->SlasherType == slasherType;
    });
}

List CardManager::GetUnlockedCards(CardType cType) const {
    return Where(GetAllUnlockedCards(), Is(cType));
}

List CardManager::GetTowerCardsGroupedByClass() const {
    List towers = GetCards(CardType::Tower);
    // A stable sort keeps the save's order within a class; the classes follow their enum values.
    std::ranges::stable_sort(towers, {}, [](const CardInfo* card) { return card->BaseCard->AsTower()->ClassType; });
    return towers;
}

List CardManager::GetAllUnlockedCards() const {
    return Where(mCardInventory, [](const CardInfo& card) { return card.Unlocked; });
}

List CardManager::GetDefaultUnlockedCards(CardType cType) const {
    return Where(GetCards(cType), [](const CardInfo& card) { return card.BaseCard->DefaultUnlocked; });
}

List CardManager::GetCardsByRarity(RarityType rType, bool unlockedOnly) const {
    return Where(mCardInventory, [&](const CardInfo& card) {
        // The total includes spent copies. If the maximum is 50 and the level has used 12, a card
        // with 37 spare copies is still listed (49 < 50), and one with 38 isn't.
        return card.BaseCard->Rarity == rType && (card.Unlocked || !unlockedOnly) &&
               card.GetTotalCardCount() < card.MaxCardCount;
    });
}

List CardManager::GetTowerCardsByRarity(RarityType rType, bool unlockedOnly) const {
    return Where(GetCardsByRarity(rType, unlockedOnly), Is(CardType::Tower));
}

List CardManager::GetOtherCardsByRarity(RarityType rType, bool unlockedOnly) const {
    return Where(GetCardsByRarity(rType, unlockedOnly), std::not_fn(Is(CardType::Tower)));
}

CardInfo* CardManager::SelectedCard(CardType cType) const {
    // A selected card wins; without one of this kind the first default card is used, and null is
    // left if there is no default either. The list searched below is a temporary, but the card
    // found belongs to mOwnedInfos and outlives it.
    if (CardInfo* selected = First(mSelectedCards, Is(cType))) return selected;
    return First(GetDefaultUnlockedCards(cType), Is(cType));
}

Color CardManager::GetRarityColor(RarityType rarity) const {
    switch (rarity) {
        case RarityType::UnCommon: return CDefaults.UnCommonColor;
        case RarityType::Rare: return CDefaults.RareColor;
        case RarityType::UltraRare: return CDefaults.UltraRareColor;
        case RarityType::Elite: return CDefaults.EliteColor;
        case RarityType::Epic: return CDefaults.EpicColor;
        // Covers Common as well as a value that no case names.
        default: return CDefaults.CommonColor;
    }
}

FireRateType CardManager::GetFireRateType(float fireRate) {
    // Each limit already belongs to the faster class: 0.3f is Medium, 0.51f is Fast and 0.76f is
    // VeryFast.
    constexpr float medium = 0.3f, fast = 0.51f, veryFast = 0.76f;
    if (fireRate < medium) return FireRateType::Slow;
    if (fireRate < fast) return FireRateType::Medium;
    return fireRate < veryFast ? FireRateType::Fast : FireRateType::VeryFast;
}

RangeType CardManager::GetRangeType(float range) {
    // Here too a limit belongs to the upper class: 0.8f is Medium and 1.1f is Long.
    constexpr float medium = 0.8f, longRange = 1.1f;
    if (range < medium) return RangeType::Close;
    return range < longRange ? RangeType::Medium : RangeType::Long;
}

int CardManager::GetTowerCardLevel(TowerType tType) const {
    return LevelOf(GetTowerCardInfo(tType));
}

int CardManager::GetDragonCardLevel(DragonType dragonType) const {
    return LevelOf(GetDragonCardInfo(dragonType));
}

int CardManager::GetSlasherCardLevel(SlasherType slasherType) const {
    return LevelOf(GetSlasherCardInfo(slasherType));
}

bool CardManager::CanUpgradeCard(const CardInfo* cardInfo) {
    // The cost is that of the level to be reached, as in UpgradeCard: a card at level 2 with 5
    // copies passes if getCardUpgradeCost(3) is at most 5. Null gives false, and Unlocked isn't
    // looked at.
    return cardInfo && cardInfo->Amount >= metaManager::current->getCardUpgradeCost(SaturatingAdd(cardInfo->Level, 1));
}

TowerClassType CardManager::GetTowerClassFromTowerType(TowerType tType) const {
    const CardInfo* card = GetTowerCardInfo(tType);
    // A tower without a card counts as Ranger, so GetTowerClassLevel then gives the Ranger class
    // level for it.
    return card ? card->BaseCard->AsTower()->ClassType : TowerClassType::Ranger;
}

int CardManager::GetTowerClassLevel(TowerClassType classType) const {
    switch (classType) {
        case TowerClassType::Ranger: return mRangerClassLevel;
        case TowerClassType::Support: return mSupportClassLevel;
        case TowerClassType::Heavy: return mHeavyClassLevel;
    }
    // Reached only by a value that none of the cases names.
    return 0;
}

double CardManager::GetDragonClassOrbBonus() const {
    return metaManager::current->getDragonClassBonusFactor(mDragonClassLevel);
}

double CardManager::GetSlasherClassDamageBonus() const {
    return metaManager::current->getSlasherClassBonusFactor(mSlasherClassLevel);
}

}  // namespace VarnikTowerDefence
