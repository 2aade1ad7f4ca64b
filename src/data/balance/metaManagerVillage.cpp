/*
 * Turns the balance document's village records into prices, timers, payments and multipliers.
 * Queries about a map object go through Of, which finds the record by the enumerator's name, and
 * then apply a power curve or a straight line to the level. The time prices charge for the
 * unfinished share of a timer.
 */
#include "data/balance/metaManager.h"

namespace VarnikTowerDefence {
namespace {

// Dividing as floats keeps the fraction: 900 seconds of a 30-minute timer give 900 / 1800 = 0.5.
float ShareOfTimer(int seconds, int timerMinutes) {
    return static_cast<float>(seconds) / (static_cast<float>(timerMinutes) * 60);
}

}  // namespace

const BalanceDocument::Value& metaManager::Of(MapObjectType type, std::string_view key) const {
    return mDocument.At("mapObject", boost::describe::enum_to_string(type, ""), key);
}

double metaManager::getMapObjectGlobalMetaMultiplier(MapObjectType type, MetaMapObjectInfluceType influence,
                                                     int level) const {
    if (!IsMember(influence)) return 0;
    const double bonus = Of(type, "bonus").Double;
    return std::pow(influence == MetaMapObjectInfluceType::Increaser ? bonus : 1 - bonus, std::max(level, 0));
}

double metaManager::getMapObjectCost(MapObjectType type, int level) const {
    return std::ceil(Of(type, "costStart").Double * std::pow(Of(type, "costFactor").Double, level - 1));
}

int metaManager::getMapObjectMaxLevel(MapObjectType type) const {
    return Of(type, "maxLevel").Int;
}

int metaManager::getMapObjectRequiredStage(MapObjectType type) const {
    return Of(type, "stage").Int;
}

int metaManager::getMapPassStage(MapType type) const {
    return mDocument.At("map", NameOf(type), "passStage").Int;
}

double metaManager::getChestEnemyChangeValue(int level) const {
    return 1 + level * Of(MapObjectType::ChestEnemyChance, "bonus").Double;
}

// The saving grows evenly to half the timer at the maximum level. With a timer of 60 and level 5
// of 10, 0.5 * 0.5 saves 15 minutes and leaves 45.
int metaManager::getItemProductTimerMinutes(int level) const {
    constexpr float savedAtMaxLevel = 0.5f;
    const int timer = Of(MapObjectType::ItemProduct, "timer").Int;
    const float grown =
        static_cast<float>(level) / static_cast<float>(getMapObjectMaxLevel(MapObjectType::ItemProduct));
    return SaturatingSubtract(timer, SaturatingInt(static_cast<float>(timer) * (grown * savedAtMaxLevel)));
}

int metaManager::ProducerCost(MapObjectType type, int level) const {
    return SaturatingInt(Of(type, "costStart").Float *
                         std::pow(Of(type, "costFactor").Float, static_cast<float>(level - 1)));
}

int metaManager::ProducerPayment(MapObjectType type, int level) const {
    return SaturatingAdd(Of(type, "paymentStart").Int, SaturatingMultiply(Of(type, "paymentIncrement").Int, level - 1));
}

int metaManager::getTimePrice(int second, int copperCount) const {
    const float multiplier = static_cast<float>(getIntMeta("priceCalculation:copper:timePriceMultiplier"));
    const float unmined = static_cast<float>(copperCount) * ShareOfTimer(second, getCopperMineTimerMinutes());
    // Rounding up keeps a started unit from being free: 5 copper with half the timer left and a
    // multiplier of 1 make 2.5, so the price is 3. Negative seconds cost 0.
    return std::max(0, SaturatingInt(std::ceil(multiplier * unmined)));
}

int metaManager::getTimePriceItemProduct(int second, int level, ItemType type) const {
    const float price = static_cast<float>(getItemGemPrice(type, level));
    return std::max(0, SaturatingInt(std::ceil(price * ShareOfTimer(second, getItemProductTimerMinutes(level)))));
}

}  // namespace VarnikTowerDefence
