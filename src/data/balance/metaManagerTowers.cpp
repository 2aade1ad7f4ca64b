/*
 * Computes prices, damage, ranks and skill values of towers, slashers, cards and dragons from the
 * balance document. Damage is a base that grows linearly with the level, times a class factor,
 * times a card factor raised to a power that rises with card level and rank. Tower and slasher
 * prices grow as powers of a shared coefficient and are lowered by a reducer. Nothing is stored
 * here, but the cost overloads without a reducer level read GlobalMetaController and the skill
 * duration reads CardManager, so both must exist by then.
 */
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "progression/cards/CardManager.h"

namespace VarnikTowerDefence {
namespace {

// Prices steepen with every hundred levels past this one, wherever the document lets the steepening begin.
constexpr double SteepeningOrigin = 700, SteepeningStretch = 100;
// Bounds the buying loop in calculateTowerDPSfromCost, which would go on without end if prices
// were 0.
constexpr int MaxLevelBought = 2000;
constexpr int FirstUpgradeLevel = 2;
constexpr const char* NoSuchUpgrade = "ERROR: Next level must be greater than 1";

// Without a record for this kind the level is 0, and GetLevel logs the gap.
int CostReducerLevel() {
    return GlobalMetaController::Instance->GetLevel(GlobalMetaType::TowerUpgradeCostReducer);
}

}  // namespace

const BalanceDocument::Value& metaManager::Of(TowerType type, std::string_view key) const {
    return mDocument.At("tower", boost::describe::enum_to_string(type, ""), key);
}

const BalanceDocument::Value& metaManager::Of(SlasherType type, std::string_view key) const {
    return mDocument.At("slasherCard", boost::describe::enum_to_string(type, ""), key);
}

int metaManager::LimitCardLevel(int cardLevel) const {
    // A missing maximum reads as 0 and would pull the card levels down to 0, so the document has
    // to hold one.
    return std::min(cardLevel, getIntMeta("cardMeta:MaxCardLevel"));
}

double metaManager::getTowerPointCost(int id) const {
    return getDoubleMeta(fmt::format("towerPointCost:{}", id));
}

double metaManager::getTowerCost(TowerType type, int level, int costReducerLevel) const {
    const double reducer = getMapObjectGlobalMetaMultiplier(MapObjectType::TowerUpgradeCostReducer,
                                                            MetaMapObjectInfluceType::Decreaser, costReducerLevel);
    double growth = getDoubleMeta("global:costCoefficient");
    // Past the start level the base of the power itself rises. At level 900 with intensity 0.01 it
    // gains (900 - 700) / 100 * 0.01 = 0.02, and the power then applies that gain 900 times over.
    if (level > getDoubleMeta("tower:upgradeReducerStartLevel"))
        growth += (level - SteepeningOrigin) / SteepeningStretch * getDoubleMeta("tower:upgradeReducerIntensity");
    // However much the building takes off, a price isn't rounded down to nothing.
    const double price = Of(type, "cost").Int * reducer * std::pow(growth, level);
    // A price of exactly 0 stays 0; the minimum of 1 is for fractions.
    return price > 0 && price < 1 ? 1 : std::floor(price);
}

double metaManager::getTowerCost(TowerType type, int level) const {
    return getTowerCost(type, level, CostReducerLevel());
}

double metaManager::getTowerDamage(TowerType type, int towerLevel, int towerCardLevel, int towerClassLevel) const {
    if (towerLevel <= 0) return 0;
    const int cardLevel = LimitCardLevel(towerCardLevel);
    const double power = Of(type, "powerFactor").Double - 1;
    // At a powerFactor of 1 both powers are 1, so the start values count unchanged. A base start
    // of 10 and an upgrade start of 4 then give 10 + 2 * 4 = 18 at level 3.
    const double base =
        getDoubleMeta("tower:towerDamageBaseStart") * std::pow(getDoubleMeta("tower:towerDamageBaseFactor"), power) +
        (towerLevel - 1) * getDoubleMeta("tower:towerDamageUpgradeStart") *
            std::pow(getDoubleMeta("tower:towerDamageUpgradeFactor"), power);
    // Card level 1 at rank 0 makes the exponent 0, which leaves the base alone. Card level 3 at
    // rank 2 raises the card factor to the power of 4.
    return base * getTowerClassDamageFactor(towerClassLevel) *
           std::pow(getTowerCardDamageFactor(type, cardLevel), cardLevel + getTowerRank(towerLevel) - 1);
}

// The factor is linear in the card level, and rarity raises both its start and its slope. With
// starts 1.1 and 0.01, upgrades 0.1 and 0.01, rarity 2 and card level 3, it is 1.3 + 3 * 0.03 =
// 1.39. The level is limited here as well, for callers that pass it unlimited; limiting it twice
// changes nothing.
double metaManager::getTowerCardDamageFactor(TowerType type, int towerCardLevel) const {
    const double rarity = Of(type, "rarityLevel").Double;
    const double perLevel =
        getDoubleMeta("tower:cardDamageUpgradeStart") + getDoubleMeta("tower:cardDamageUpgradeUpgrade") * rarity;
    return getDoubleMeta("tower:cardDamageBaseStart") + getDoubleMeta("tower:cardDamageBaseUpgrade") * rarity +
           LimitCardLevel(towerCardLevel) * perLevel;
}

double metaManager::getTowerClassDamageFactor(int towerClassLevel) const {
    // Class level 1 gives 1, so the first class adds nothing.
    return std::pow(getDoubleMeta("tower:classBonusFactor"), towerClassLevel - 1);
}

int metaManager::getTowerRank(int towerLevel) const {
    const double stepGrowth = getDoubleMeta("tower:rankPerlevelFactor");
    int rank = 0;
    // Each rank takes more levels than the one before. With a first step of 10 and a growth of 5,
    // ranks begin at levels 10, 25 and 45, so level 30 is rank 2. A step that stayed at 0 would
    // keep the loop running, so the document needs a positive one.
    for (double remaining = towerLevel, step = getDoubleMeta("tower:rankPerLevel"); remaining >= step; ++rank) {
        remaining -= step;
        step += stepGrowth;
    }
    return rank;
}

void metaManager::getNextTowerRankLevelBoundry(int towerLevel, int& downBoundry, int& upBoundry) const {
    const double stepGrowth = getDoubleMeta("tower:rankPerlevelFactor");
    double lower = 0, step = getDoubleMeta("tower:rankPerLevel");
    // Walks the same steps as getTowerRank, and the two have to change together. With steps of 10,
    // 15 and 20, level 30 gives 25 and 45. A level right on a boundary belongs to the higher rank.
    for (; towerLevel >= lower + step; step += stepGrowth) lower += step;
    // Steps may be fractions but levels are whole, so a boundary is the first whole level that
    // reaches it.
    downBoundry = SaturatingInt(std::ceil(lower));
    upBoundry = SaturatingInt(std::ceil(lower + step));
}

double metaManager::getTowerAttackRate(TowerType type) const {
    return Of(type, "attackRate").Double;
}

double metaManager::getTowerCalculationFactor(TowerType type) const {
    return Of(type, "calculationFactor").Double;
}

double metaManager::calculateTowerDPSfromCost(double gold, TowerType type, int towerCardLevel,
                                              int towerClassLevel) const {
    int level = 0;
    // Buys level after level while the gold lasts. With prices 10, 12 and 15, 30 gold buys two
    // levels, and the remaining 8 isn't counted. If not even the first price is met, the level
    // stays 0 and so does the damage.
    for (; level <= MaxLevelBought && gold >= getTowerCost(type, level); ++level) gold -= getTowerCost(type, level);
    return getTowerDamage(type, level, towerCardLevel, towerClassLevel) * getTowerAttackRate(type) *
           getTowerCalculationFactor(type);
}

std::string metaManager::getTowerDamageIncreaseByPercent(TowerType type, int towerLevel, int towerCardLevel,
                                                         int towerClassLevel) const {
    return getPercentageString(getTowerDamage(type, towerLevel - 1, towerCardLevel, towerClassLevel),
                               getTowerDamage(type, towerLevel, towerCardLevel, towerClassLevel));
}

std::string metaManager::getPercentageString(double currentVal, double nextVal) {
    return Extensions::ToStringNotation((nextVal - currentVal) / currentVal * 100);
}

double metaManager::getTowerCardSkillDuration(TowerType type) const {
    // The card level comes from CardManager here, while the damage methods take it as an argument.
    // A start of 5 and an upgrade of 0.5 give 6 at card level 3.
    const int cardLevel = CardManager::Instance->GetTowerCardLevel(type);
    return Of(type, "startSkillDuration").Double + (cardLevel - 1) * Of(type, "upgradeSkillDuration").Double;
}

double metaManager::getTowerCardSkillDamageFactor(TowerType type) const {
    return Of(type, "skillDamageFactor").Double;
}

float metaManager::getTowerCardSkillEffectFactor(TowerType type) const {
    return Of(type, "skillEffectFactor").Float;
}

double metaManager::getTowerClassUpgradeCost(int towerClassLevel) const {
    // Level 1 costs 1 whatever the factor is. A factor of 1.5 gives 2.25 at level 3, rounded up to
    // 3.
    return std::ceil(std::pow(getDoubleMeta("tower:classCostFactor"), towerClassLevel - 1));
}

double metaManager::getDragonClassUpgradeCost(int dragonClassLevel) const {
    // Dragon and slasher classes are priced as village buildings, so their costs are tuned there
    // and not with the cards.
    return getMapObjectCost(MapObjectType::PrestigeDragon, dragonClassLevel);
}

double metaManager::getSlasherClassUpgradeCost(int slasherClassLevel) const {
    return getMapObjectCost(MapObjectType::PrestigeSlasher, slasherClassLevel);
}

int metaManager::getCardUpgradeCost(int nextLevel, const CardInfo*) const {
    const auto table = getMetaNode("cardMeta:RequiredCardsTable").Items();
    // Level 2 reads entry 0, and levels past the table go on paying its last entry: with 9
    // entries, level 12 reads entry 8. The table mustn't be empty, because the unsigned size minus
    // 1 would wrap around.
    std::size_t entry = table.size() - 1;
    if (nextLevel < FirstUpgradeLevel)
        Log::Error(NoSuchUpgrade);
    else
        entry = std::min<std::size_t>(entry, nextLevel - FirstUpgradeLevel);
    return table[entry].AsInt().value_or(0);
}

int metaManager::getCardUpgradeCopperCost(int nextLevel, RarityType rarity) const {
    if (nextLevel < FirstUpgradeLevel) {
        Log::Error(NoSuchUpgrade);
        return 0;
    }
    // The rarity's number in the enum sets the starting price, so reordering RarityType would
    // shift prices. A start of 50, a difference of 25 and rarity 2 make 100, and a multiplier of 2
    // brings level 4 to 400.
    const double first = getDoubleMeta("cardMeta:copperCostStart") +
                         static_cast<int>(rarity) * getDoubleMeta("cardMeta:copperCostStartDifByRairtyLevel");
    return SaturatingInt(first *
                         std::pow(getDoubleMeta("cardMeta:copperCostMultiplier"), nextLevel - FirstUpgradeLevel));
}

double metaManager::getSlasherDamage(SlasherType type, int slasherLevel, int slasherCardLevel,
                                     int slasherClassLevel) const {
    constexpr int levelsPerRank = 10;
    if (slasherLevel <= 0) return 0;
    // The 1. makes this a double calculation, so high levels don't overflow an int.
    const double base = Of(type, "startDamage").Int + (slasherLevel - 1.) * Of(type, "upgradeDamage").Int;
    // Whole division: levels 20 to 29 are rank 2.
    const int rank = slasherLevel / levelsPerRank;
    return base * getSlasherClassBonusFactor(slasherClassLevel) *
           std::pow(getSlasherCardDamageFactor(type, slasherCardLevel), slasherCardLevel - 1. + rank);
}

double metaManager::getSlasherCost(SlasherType type, int level, int costReducerLevel) const {
    const double reducer = getMapObjectGlobalMetaMultiplier(MapObjectType::PrestigeSlasher,
                                                            MetaMapObjectInfluceType::Decreaser, costReducerLevel);
    return std::floor(Of(type, "cost").Int * reducer * std::pow(getDoubleMeta("global:costCoefficient"), level));
}

double metaManager::getSlasherCost(SlasherType type, int level) const {
    return getSlasherCost(type, level, CostReducerLevel());
}

double metaManager::getSlasherCardDamageFactor(SlasherType type, int cardLevel) const {
    // Card level 1 gives the start factor unchanged, and levels above the maximum count as the
    // maximum.
    return Of(type, "startDamageFactor").Double +
           (LimitCardLevel(cardLevel) - 1) * Of(type, "upgradeDamageFactor").Double;
}

double metaManager::getSlasherClassBonusFactor(int slasherClassLevel) const {
    return std::pow(double{Of(MapObjectType::PrestigeSlasher, "bonus").Float}, slasherClassLevel - 1);
}

int metaManager::getSlasherSkillProbability(SlasherType type, int cardLevel) const {
    // A start of 5 and an upgrade of 2 give 11 at card level 4. Extreme values stop at the int
    // limits instead of wrapping.
    return SaturatingAdd(Of(type, "startSkillProbability").Int,
                         SaturatingMultiply(Of(type, "upgradeSkillProbability").Int, cardLevel - 1));
}

int metaManager::getSlasherMaxHitCount(int slasherLevel) {
    constexpr float firstCount = 100, growth = 1.3f;
    // Grows by about 30 percent a level, from 100 at level 0 to about 130 at level 1 and 169 at
    // level 2. At high levels the result stays at the int limit.
    return SaturatingInt(std::pow(growth, static_cast<float>(slasherLevel)) * firstCount);
}

double metaManager::getDragonClassBonusFactor(int dragonClassLevel) const {
    return std::pow(double{Of(MapObjectType::PrestigeDragon, "bonus").Float}, dragonClassLevel - 1);
}

double metaManager::getDragonPrestigeCoeff(DragonType type, int cardLevel) const {
    // Both lookups use the dragon's name as their key. A start of 1.5 and an upgrade of 0.25 give
    // 2 at card level 3.
    const std::string name = NameOf(type);
    return mDocument.At("dragonCard", name, "startPrestigeFactor").Double +
           (cardLevel - 1) * mDocument.At("dragonCard", name, "upgradePrestigeFactor").Double;
}

}  // namespace VarnikTowerDefence
