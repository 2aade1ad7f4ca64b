/*
 * Turns chest types, tiers, rarities, items and currencies into document keys and reads their
 * prices, amounts and durations. A balloon reward takes two steps: getFlyingRewardType picks the
 * currency, then that currency's getter gives the amount. Gems and copper are drawn with
 * SharedRandom, while gold follows from the wave's gold.
 */
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"

namespace VarnikTowerDefence {
namespace {

// The store's keys are the members' names with a small first letter. A value that is no member names no key.
template <class Enum>
std::string KeyOf(Enum value) {
    std::string name = boost::describe::enum_to_string(value, "?");
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

}  // namespace

int metaManager::getStoreChestGemPrice(ChestType type) const {
    // Chests of these two types carry no price, so the document isn't asked.
    if (type == ChestType::InGame || type == ChestType::Boss) return 0;
    return mDocument.At("store:chest", KeyOf(type), "price").Int;
}

int metaManager::getStoreCopperPrice(IngotShopType tier) const {
    return mDocument.At("store:copper", KeyOf(tier), "price").Int;
}

int metaManager::getStoreCopperAmount(IngotShopType tier) const {
    return mDocument.At("store:copper", KeyOf(tier), "amount").Int;
}

int metaManager::getDailyCardAmount(RarityType rarity) const {
    return mDocument.At("daily", "cardAmount", KeyOf(rarity)).Int;
}

int metaManager::getDailyGemPrice(RarityType rarity) const {
    return mDocument.At("daily", "gemPrice", KeyOf(rarity)).Int;
}

int metaManager::getItemGemPrice(ItemType type, int level) const {
    // Relies on the enum's order: SkipStage has to stay the first priced item and None has to
    // follow the last one.
    if (type < ItemType::SkipStage || type >= ItemType::None) return 1;
    const int price = mDocument.At("item", KeyOf(type), "price").Int;
    if (type != ItemType::DamageBonus) return price;
    // The price of this item grows with its level: price 100 and factor 1.5 give 225 at level 2.
    const float growth = std::pow(getFloatMeta("item:damageBonus:priceFactor"), static_cast<float>(level));
    return SaturatingInt(static_cast<float>(price) * growth);
}

double metaManager::getPermanentItemDamageMultipier(int level) const {
    return std::pow(double{getFloatMeta("item:damageBonus:factor")}, level);
}

float metaManager::getPermanentItemAttackSpeedMultipier(int level) const {
    // Level 0 leaves the multiplier at 1, and from level 1 on the factor is multiplied by the
    // level. A factor of 1.5 gives 1, 1.5 and 3 for levels 0, 1 and 2.
    return level == 0 ? 1 : static_cast<float>(level) * getFloatMeta("item:atackSpeed:factor");
}

float metaManager::getPermanentItemGoldBonusMultipier(int level) const {
    return level == 0 ? 1 : static_cast<float>(level) * getFloatMeta("item:goldBonus:factor");
}

int metaManager::getItemTimeDuration(ItemType type) const {
    // Depends on the enum's order too: the timed items are those from PeriodicDamage up to None.
    const bool timed = type >= ItemType::PeriodicDamage && type < ItemType::None;
    return timed ? mDocument.At("item", KeyOf(type), "duration").Int : 0;
}

int metaManager::getCopperPrice(int copperAmount) const {
    // Rounded up, with a minimum of 1: at a divider of 50, 120 copper costs 3 gems.
    const float gems = static_cast<float>(copperAmount) / getFloatMeta("priceCalculation:copper:divider");
    return std::max(1, SaturatingInt(std::ceil(gems)));
}

CurrencyType metaManager::getFlyingRewardType() const {
    // The first flight gives gold without a draw and is marked in the save at once. Calling this
    // just to look ahead would use that flight up.
    if (!SaveLoadManager::Instance->SaveData()->HasBalloonFlied) {
        SaveLoadManager::Instance->SetBalloonFlied();
        return CurrencyType::Gold;
    }
    const double gold = getDoubleMeta("flyingReward:gold:rarityIndex");
    const double gem = getDoubleMeta("flyingReward:gem:rarityIndex");
    // Scales the weights to a total of 100. Weights 2, 1 and 1 give a unit of 25, so a draw below
    // 50 is gold, below 75 gems and otherwise copper. The weights mustn't add up to 0.
    const double unit = 100 / (gold + gem + getDoubleMeta("flyingReward:copper:rarityIndex"));
    const double draw = SharedRandom().Range(0.f, 100.f);
    if (draw < gold * unit) return CurrencyType::Gold;
    return draw < gold * unit + gem * unit ? CurrencyType::Gem : CurrencyType::Copper;
}

double metaManager::getFlyingGoldReward(int waveLevel, double goldBonus) {
    // Rounds before applying the bonus, so the result can still have a fraction.
    return std::ceil(getWaveGold(waveLevel) * getDoubleMeta("flyingReward:gold:value")) * goldBonus;
}

int metaManager::DrawFlyingAmount(std::string_view currency) const {
    const auto read = [&](std::string_view key) { return mDocument.At("flyingReward", currency, key).Float; };
    // A value of 10 with ratios 0.5 and 1.5 gives 5 to 15.
    return SaturatingInt(std::ceil(read("value") * SharedRandom().Range(read("startRatio"), read("endRatio"))));
}

int metaManager::getFlyingGemReward() const {
    return DrawFlyingAmount("gem");
}

int metaManager::getFlyingCopperReward() const {
    return DrawFlyingAmount("copper");
}

int metaManager::getFlyingRewardVideoBonus(CurrencyType currency) const {
    // A value outside the enum has no usable key. It gets factor 1, as Prestige does, which leaves
    // the reward unchanged.
    if (currency == CurrencyType::Prestige || !IsMember(currency)) return 1;
    return mDocument.At("flyingReward", KeyOf(currency), "videoFactor").Int;
}

}  // namespace VarnikTowerDefence
