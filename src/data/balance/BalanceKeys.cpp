/*
 * Holds the table of balance keys and the code that applies it to a document. Expand turns each
 * row into concrete paths, filling a bracketed name from a fixed family or from the document's own
 * entries, and passes each path to the visitor with the node that Resolve finds. FaultOf then
 * judges one such node: it converts the node as the row's reading demands and, for numbers, hands
 * the result to RangeFault. Nothing here changes the document, and the nodes passed on point into
 * it, so they last only as long as it does.
 */
#include "data/balance/BalanceKeys.h"

#include <fmt/format.h>

#include <charconv>

#include "progression/quests/QuestItem.h"

namespace VarnikTowerDefence {
namespace {

using Range = BalanceKey::Range;
using enum BalanceKey::Reading;

// A double, as the bounds of Range are; 100,000 is held exactly.
constexpr double MaxCount = BalanceKey::MostCount;
// Bounds nothing, but a number still has to convert to the type that its row asks for.
constexpr Range Any{};
constexpr Range NotNegative{.Least = 0};
// Leaves out 0 itself, for divisors, factors and rates where 0 would be as bad as a negative
// number.
constexpr Range Positive{.Least = 0, .AboveLeast = true};
// How many of something, or of seconds, minutes or hours, where none at all would stall or divide by zero.
constexpr Range Count{.Least = 1, .Most = MaxCount};
// Both ends are allowed: UpTo(100) takes 0 and 100, and refuses -1 and 101.
constexpr Range UpTo(double most) {
    return {.Least = 0, .Most = most};
}
// Has no upper bound: AtLeast(1) takes 1 and anything larger.
constexpr Range AtLeast(double least) {
    return {.Least = least};
}
// The numbers of an enumeration's members, which run from 0.
template <class Enum>
constexpr Range MemberOf() {
    // The count less one is the last member's number: five members allow 0 to 4. This holds only
    // while the enumeration has no gaps and all its members are described to Boost.
    return UpTo(static_cast<double>(boost::mp11::mp_size<boost::describe::describe_enumerators<Enum>>::value) - 1);
}
// Gold that a run begins with, which the lands, the gold building and the boosts multiply. A run that began near the
// largest number would overflow, or find every price too small to change its gold.
constexpr Range StartingGold = UpTo(1e100);

// The document's names for the members from `first` up to `end`. The store's and the items' begin with a small letter.
template <class Enum>
std::vector<std::string> NamesOf(Enum first, Enum end, bool smallFirstLetter = false) {
    // The run is walked by number, so the members between the two ends must follow one another
    // without gaps. `end` itself is left out, which lets a closing member such as None serve as
    // the end.
    std::vector<std::string> names;
    for (auto value = static_cast<int>(first); value < static_cast<int>(end); ++value) {
        std::string name = NameOf(static_cast<Enum>(value));
        // SkipStage is looked for as "skipStage"; the other letters stay as they are. The name
        // must not be empty, since its first letter is read unchecked.
        if (smallFirstLetter) name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
        names.push_back(std::move(name));
    }
    return names;
}

// NamesOf leaves out its end, so the number after the last member is passed to have that member
// included.
template <class Enum>
std::vector<std::string> AllNamesOf(bool smallFirstLetter = false) {
    const auto members = MembersOf<Enum>();
    return NamesOf(members.front(), static_cast<Enum>(static_cast<int>(members.back()) + 1), smallFirstLetter);
}

// Gives the names that a bracketed word in the table stands for. The lists are built at the first
// call and kept for the rest of the program, so the returned reference stays valid. Families may
// overlap: the producers and reducers are also buildings, which lets a row add a stricter rule for
// just those.
const std::vector<std::string>& Family(std::string_view name) {
    using enum MapObjectType;
    static const std::pair<std::string_view, std::vector<std::string>> families[] = {
        {"tower", AllNamesOf<TowerType>()},
        {"slasher", AllNamesOf<SlasherType>()},
        {"dragon", AllNamesOf<DragonType>()},
        {"building", AllNamesOf<MapObjectType>()},
        {"producer", {NameOf(GemMine), NameOf(CopperMine), NameOf(ItemProduct)}},
        // Each level keeps a share of what is left, 1 less the bonus.
        {"reducer",
         {NameOf(EnemyHealthReducer), NameOf(BossHealthReducer), NameOf(BossSpeedReducer),
          NameOf(TowerUpgradeCostReducer)}},
        {"land", NamesOf(MapType::Prestige, static_cast<MapType>(static_cast<int>(MapType::DarkLand) + 1))},
        {"chest", AllNamesOf<ChestType>()},
        {"storeChest", {"wood", "iron", "gold", "free"}},
        {"copperTier", AllNamesOf<IngotShopType>(true)},
        {"item", NamesOf(ItemType::SkipStage, ItemType::None, true)},
        {"timedItem", NamesOf(ItemType::PeriodicDamage, ItemType::None, true)},
        {"rarity", AllNamesOf<RarityType>(true)},
        {"currency", {"gold", "gem", "copper"}},
        {"drawnCurrency", {"gem", "copper"}}};
    for (const auto& [family, names] : families)
        if (family == name) return names;
    // Reached when a row of the table uses a family that has no list above. That is a mistake in
    // the program and not in the document, so it is thrown and not returned as a fault.
    throw std::logic_error(fmt::format("no family of balance keys named {}", name));
}

// Each row gives a path, a reading, a range and whether the key may be left out. The order counts,
// because the document reports the first fault found: a group such as "enemy" stands before the
// rows for its entries, so a wrong type is named at the group. A path may hold one bracketed name
// at most, and that name may be part of a segment: "chest:General:<currency>StartRatio" gives
// "chest:General:goldStartRatio". A path matched by two rows must satisfy both: a bonus of 1
// passes for a building but fails for a reducer.
constexpr BalanceKey Keys[] = {
    {"metaVersion", Text},

    {"global:startGold", Number, StartingGold},
    {"global:startCopper", Whole, NotNegative},
    {"global:startGem", Whole, NotNegative},
    {"global:costCoefficient", Number, Positive},
    {"global:enemyLevelCoefficient", Number, Positive},
    {"global:stealCoefficient", Number, UpTo(1)},
    {"global:goldDropCoefficient", Number, NotNegative},
    // A prestige pays base^(wave / factor) - 1 orbs.
    {"global:prestigeOrbBase", Number, AtLeast(1)},
    {"global:prestigeOrbFactorPerWave", Number, Positive},
    {"global:prestigeStartGold", Number, StartingGold},
    {"global:minPrestigeStage", Whole, Count},
    {"global:offlineWavePassCoefficient", Number, NotNegative},
    {"global:offlineGoldCoefficient", Number, NotNegative},
    {"global:offlineWaveTimeSeconds", Whole, Count},
    {"global:offlineDoubleGoldFactorHasTime", Number, NotNegative},
    {"global:offlineDoubleGoldFactorNoTime", Number, NotNegative},
    {"global:offlineDoubleAttackFactorHasTime", Number, NotNegative},
    {"global:offlineDoubleAttackFactorNoTime", Number, NotNegative},
    // The walk through time away steps by these; much less would never use its time up.
    {"global:fastForwardFactorHasTime", Number, AtLeast(0.01)},
    {"global:fastForwardFactorNoTime", Number, AtLeast(0.01)},
    {"global:doublePrestigeOfferGem", Whole, NotNegative},
    {"global:doubleGoldDuration", Whole, NotNegative},
    {"global:gemVideoWatchLimit", Whole, NotNegative},
    {"global:gemVideoTimeResetMinute", Whole, NotNegative},
    {"global:dailyDealTimeHour", Whole, Count},
    {"global:packOfferTimeHour", Whole, Count},
    {"global:packOfferSleepHour", Whole, NotNegative},
    {"global:freeChestTimeMinute", Whole, Count},
    {"global:freeChestDailyCap", Whole, NotNegative},
    {"global:activateSingleChestSystem", Flag},
    {"global:multipleLevelTowerUpgradeCoeff", Number, NotNegative},
    {"global:upgradeableSlasher", Flag},

    {"tower:maxLevel", Whole, Count},
    {"tower:range", Single, Positive},
    {"tower:rankPerLevel", Number, AtLeast(1)},
    {"tower:rankPerlevelFactor", Number, NotNegative},
    {"tower:towerDamageBaseStart", Number, NotNegative},
    {"tower:towerDamageBaseFactor", Number, Positive},
    {"tower:towerDamageUpgradeStart", Number, NotNegative},
    {"tower:towerDamageUpgradeFactor", Number, Positive},
    {"tower:cardDamageBaseStart", Number, Positive},
    {"tower:cardDamageBaseUpgrade", Number, NotNegative},
    {"tower:cardDamageUpgradeStart", Number, NotNegative},
    {"tower:cardDamageUpgradeUpgrade", Number, NotNegative},
    {"tower:classBonusFactor", Number, Positive},
    {"tower:classCostFactor", Number, Positive},
    {"tower:upgradeReducerStartLevel", Number, NotNegative},
    {"tower:upgradeReducerIntensity", Number, NotNegative},
    {"tower:<tower>:cost", Whole, NotNegative},
    // Shots a second: a tower shoots again after 1 / rate seconds.
    {"tower:<tower>:attackRate", Number, Positive},
    {"tower:<tower>:calculationFactor", Number, NotNegative},
    {"tower:<tower>:powerFactor", Number, NotNegative},
    {"tower:<tower>:rarityLevel", Number, NotNegative},
    {"tower:<tower>:startSkillDuration", Number, NotNegative},
    {"tower:<tower>:upgradeSkillDuration", Number, NotNegative},
    {"tower:<tower>:skillDamageFactor", Number, NotNegative},
    {"tower:<tower>:skillEffectFactor", Single, NotNegative},

    {"slasherCard:<slasher>:cost", Whole, NotNegative},
    {"slasherCard:<slasher>:startDamage", Whole, NotNegative},
    {"slasherCard:<slasher>:upgradeDamage", Whole, NotNegative},
    {"slasherCard:<slasher>:startDamageFactor", Number, Positive},
    {"slasherCard:<slasher>:upgradeDamageFactor", Number, NotNegative},
    // In percent.
    {"slasherCard:<slasher>:startSkillProbability", Whole, UpTo(100)},
    {"slasherCard:<slasher>:upgradeSkillProbability", Whole, UpTo(100)},
    {"dragonCard:<dragon>:startPrestigeFactor", Number, NotNegative},
    {"dragonCard:<dragon>:upgradePrestigeFactor", Number, NotNegative},

    {"cardMeta:MaxCardLevel", Whole, Count},
    {"cardMeta:RequiredCardsTable", Entries},
    {"cardMeta:copperCostStart", Number, NotNegative},
    {"cardMeta:copperCostStartDifByRairtyLevel", Number, NotNegative},
    {"cardMeta:copperCostMultiplier", Number, Positive},
    {"cardMeta:rarityDifferantialIndex", Number, Positive},

    {"wave:wavePerStage", Whole, Count},
    {"wave:baseHealth", Whole, Count},
    {"wave:waveLevelCoefficient", Number, Positive},
    {"wave:maxLevel", Whole, Count},
    {"wave:maxTime", Whole, Count},
    {"wave:hpsMultiplier", Number, Positive},
    {"wave:bossHealthMultiplier", Number, NotNegative},
    {"wave:bossAtanConvergance", Number, NotNegative},
    {"wave:bossAtanSlowRate", Number, Positive},
    {"wave:bossAtanOffset", Number, NotNegative},
    {"wave:bossLevelEnemyLimit", Whole, NotNegative},
    {"enemy", Entries},
    {"enemy:<each>:id", Whole, NotNegative},
    {"enemy:<each>:health", Number, Positive},
    {"enemy:<each>:speed", Number, Positive},
    {"enemy:<each>:minLevel", Whole, Any},
    // A formation larger than this is no longer a formation.
    {"enemy:<each>:maxCount", Whole, UpTo(100)},
    {"enemy:<each>:timeGap", Number, Positive},
    {"enemy:<each>:gapMultiplier", Number, Positive},
    {"boss", Entries},
    {"boss:<each>:id", Whole, NotNegative},
    {"boss:<each>:speed", Number, Positive},
    {"boss:<each>:minLevel", Number, Any},
    {"boss:<each>:maxLevel", Number, Any},
    {"specialEnemy:0:id", Whole, NotNegative},
    {"specialEnemy:0:speed", Number, Positive},
    {"specialEnemy:0:perWave", Number, Positive},

    {"chest:<chest>:cardCount", Whole, UpTo(MaxCount)},
    // Cards are drawn this many at a time, and at least one.
    {"chest:<chest>:cardperturn", Whole, Any},
    {"chest:<chest>:gold", Whole, NotNegative},
    {"chest:<chest>:copper", Whole, NotNegative},
    {"chest:<chest>:gem", Whole, NotNegative},
    {"chest:General:<currency>StartRatio", Single, NotNegative},
    {"chest:General:<currency>EndRatio", Single, NotNegative},
    // The share of the field's chests that hold only tower cards; from 1 on, all of them.
    {"chest:InGame:givingRatio", Single, NotNegative},

    {"store:chest:<storeChest>:price", Whole, NotNegative},
    {"store:copper:<copperTier>:price", Whole, NotNegative},
    {"store:copper:<copperTier>:amount", Whole, NotNegative},
    {"store:gem:rewardedVideoGemAmount", Whole, NotNegative},
    {"store:gem:maxStack", Whole, NotNegative},
    {"daily:cardAmount:<rarity>", Whole, NotNegative},
    {"daily:gemPrice:<rarity>", Whole, NotNegative},
    {"item:<item>:price", Whole, NotNegative},
    {"item:<timedItem>:duration", Whole, NotNegative},
    {"item:fastForward:duration", Whole, NotNegative},
    {"item:damageBonus:priceFactor", Single, NotNegative},
    {"item:damageBonus:factor", Single, Positive},
    // The permanent item's levels multiply the rate of every tower's shots by this.
    {"item:atackSpeed:factor", Single, Positive},
    {"item:goldBonus:factor", Single, NotNegative},
    {"item:periodicDamage:factor", Single, NotNegative},
    {"item:periodicGold:factor", Single, NotNegative},
    {"item:goldBag:factor", Single, NotNegative},
    {"item:goldBag:maxWaveToGiveMoreGold", Whole, NotNegative},
    // How fast game time runs while the item lasts.
    {"item:fastForwardTier1:factor", Single, Positive},
    {"priceCalculation:copper:divider", Single, Positive},
    {"priceCalculation:copper:timePriceMultiplier", Whole, NotNegative},
    {"bonus:doubleSpeed:duration", Whole, NotNegative},

    {"mapObject:<building>:mapId", Whole, NotNegative},
    {"mapObject:<building>:stage", Whole, NotNegative},
    {"mapObject:<building>:bonus", Single, NotNegative},
    {"mapObject:<reducer>:bonus", Single, {.Least = 0, .Most = 1, .BelowMost = true}},
    {"mapObject:<building>:costStart", Number, NotNegative},
    {"mapObject:<building>:costFactor", Number, Positive},
    {"mapObject:<producer>:costStart", Single, NotNegative},
    {"mapObject:<producer>:costFactor", Single, Positive},
    {"mapObject:<building>:maxLevel", Whole, NotNegative},
    {"mapObject:ItemProduct:maxLevel", Whole, Count},
    {"mapObject:<producer>:paymentStart", Whole, NotNegative},
    {"mapObject:<producer>:paymentIncrement", Whole, NotNegative},
    {"mapObject:<producer>:timer", Whole, Count},
    {"map:<land>:passStage", Whole, NotNegative},
    {"towerPointCost", Entries},
    {"towerPointCost:<each>", Number, NotNegative},

    {"limit:enemyLimit", Whole, NotNegative},
    {"limit:goldLimit", Whole, NotNegative},
    {"limit:towerUpdateLimit", Whole, NotNegative},
    {"limit:globalUpgradeStage", Whole, NotNegative},
    {"limit:storeStage", Whole, NotNegative},
    {"limit:doubleBoostStage", Whole, NotNegative},
    {"limit:itemStage", Whole, NotNegative},
    {"limit:prestigeTutStage", Whole, NotNegative},
    {"limit:goldPackAmountAfterPrestige", Whole, NotNegative},
    {"flyingReward:firstIntervalMinutes", Whole, NotNegative},
    // A balloon comes this often.
    {"flyingReward:OtherIntervalMinutes", Whole, Count},
    {"flyingReward:firstStage", Whole, NotNegative},
    {"flyingReward:sessionCap", Whole, NotNegative},
    {"flyingReward:<currency>:rarityIndex", Number, NotNegative},
    {"flyingReward:<currency>:videoFactor", Whole, NotNegative},
    {"flyingReward:gold:value", Number, NotNegative},
    {"flyingReward:<drawnCurrency>:value", Single, NotNegative},
    {"flyingReward:<drawnCurrency>:startRatio", Single, NotNegative},
    {"flyingReward:<drawnCurrency>:endRatio", Single, NotNegative},
    // The chain of quests is read as a record: a field that is left out reads as 0 or false.
    {"questMeta:QuestItems", RecordList},
    {"questMeta:QuestItems:<each>:QuestStage", Whole, NotNegative},
    // The game numbers the quests and marks those claimed itself.
    {"questMeta:QuestItems:<each>:QuestIndex", Whole, Any, true},
    {"questMeta:QuestItems:<each>:claimed", RecordFlag, Any, true},
    {"questMeta:QuestItems:<each>:CurrentQuestType", Whole, UpTo(static_cast<int>(QuestType::Currency)), true},
    {"questMeta:QuestItems:<each>:RewardCardType", Whole, MemberOf<CardType>(), true},
    {"questMeta:QuestItems:<each>:HasTowerReward", RecordFlag, Any, true},
    {"questMeta:QuestItems:<each>:RewardTowerType", Whole, MemberOf<TowerType>(), true},
    {"questMeta:QuestItems:<each>:HasDragonReward", RecordFlag, Any, true},
    {"questMeta:QuestItems:<each>:RewardDragonType", Whole, MemberOf<DragonType>(), true},
    {"questMeta:QuestItems:<each>:HasSlasherReward", RecordFlag, Any, true},
    {"questMeta:QuestItems:<each>:RewardSlasherType", Whole, MemberOf<SlasherType>(), true},
    {"questMeta:QuestItems:<each>:RewardCurrencyType", Whole, MemberOf<CurrencyType>(), true},
    {"questMeta:QuestItems:<each>:RewardAmount", Whole, NotNegative, true},
    {"questMeta:QuestItems:<each>:RewardAmountD", Number, NotNegative, true},
};

// Takes one step down the tree, by name in an object and by position in a list. A null node gives
// null again, so a caller can go on through a missing branch without testing each step.
const Json* Child(const Json* node, std::string_view key) {
    if (!node) return nullptr;
    // An object is asked by name even if the key is a number, so "specialEnemy:0:id" works both
    // for a list and for an object with a member "0".
    if (node->IsObject()) return node->Find(key);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be a position within the list: "1x" stops short of its end, "-1" doesn't
    // parse as an unsigned number, and "3" is past a list of three. A plain value has no children
    // and gives null as well.
    if (!node->IsArray() || error != std::errc{} || end != key.data() + key.size() || index >= node->Size())
        return nullptr;
    return &node->Items()[index];
}

// Follows a path from the root, or gives null where it breaks off. The loop takes the segments
// that end in a colon and the last line takes the rest: for "enemy:0:speed" the loop steps to
// "enemy" and "0", and the return to "speed".
const Json* Resolve(const Json& root, std::string_view path) {
    const Json* node = &root;
    for (std::size_t colon; node && (colon = path.find(':')) != path.npos; path.remove_prefix(colon + 1))
        node = Child(node, path.substr(0, colon));
    return Child(node, path);
}

// The names that `<each>` stands for. A list of three gives "0", "1" and "2", which Child parses
// back into positions. A missing node, a plain value or an empty list gives no names, so the rows
// for its entries are then not visited at all.
std::vector<std::string> EntriesOf(const Json* node) {
    std::vector<std::string> names;
    if (node && node->IsObject()) names.assign(node->Keys().begin(), node->Keys().end());
    if (node && node->IsArray())
        for (std::size_t index = 0; index < node->Size(); ++index) names.push_back(std::to_string(index));
    return names;
}

// The cast to unsigned char is needed because std::tolower is undefined for the negative values
// that a plain char can have.
std::string Lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Gives a message for a value outside the range, or an empty text. The comparisons are written as
// negations so that a NaN, for which every comparison is false, counts as a fault. The message
// shows the document's own text for the number, not the converted value.
std::string RangeFault(const std::string& path, const std::string& text, double value, const Range& fits) {
    // With 0 as the least, a 0 passes for NotNegative, but for Positive it gives "is 0, not above
    // 0".
    if (fits.AboveLeast ? !(value > fits.Least) : !(value >= fits.Least))
        return fmt::format("{} is {}, {} {}", path, text, fits.AboveLeast ? "not above" : "below", fits.Least);
    // With 1 as the most and BelowMost set, 0.99 passes and 1 gives "is 1, not below 1".
    if (fits.BelowMost ? !(value < fits.Most) : !(value <= fits.Most))
        return fmt::format("{} is {}, {} {}", path, text, fits.BelowMost ? "not below" : "above", fits.Most);
    return {};
}

}  // namespace

// The visitor is also called for paths that the document lacks, with a null node; the document
// counts on this to list absent keys and to report them as missing. It can't stop the walk, so a
// visitor that wants only the first fault has to ignore the later calls itself.
void BalanceKey::Expand(const Json& root,
                        const std::function<void(const std::string&, const BalanceKey&, const Json*)>& visit) {
    for (const BalanceKey& key : Keys) {
        const std::size_t open = key.Path.find('<'), close = key.Path.find('>');
        // A path without brackets is already concrete and is visited once.
        if (open == std::string_view::npos) {
            visit(std::string(key.Path), key, Resolve(root, key.Path));
            continue;
        }
        // For "tower:<tower>:cost" the family is "tower", the part before is "tower:" and the part
        // after is ":cost".
        const std::string_view family = key.Path.substr(open + 1, close - open - 1);
        const std::string_view before = key.Path.substr(0, open), after = key.Path.substr(close + 1);
        // The colon before `<each>` is cut off to get the group's own path: "enemy:" becomes
        // "enemy". So `<each>` needs a group in front of it and can't open a path. The other
        // families come from the program, so their names are visited even if the document has none
        // of them.
        const auto names =
            family == "each" ? EntriesOf(Resolve(root, before.substr(0, before.size() - 1))) : Family(family);
        for (const std::string& name : names) {
            // The part after may be empty: "towerPointCost:<each>" gives "towerPointCost:0", the
            // entry itself.
            const std::string path = fmt::format("{}{}{}", before, name, after);
            visit(path, key, Resolve(root, path));
        }
    }
}

// Checks presence first, then type, then range, and returns the first thing wrong. The path is
// passed in because the row's own Path may still hold a bracketed name.
std::string BalanceKey::FaultOf(const std::string& path, const Json* node) const {
    // An explicit null counts as left out, so it is a fault unless the key is optional. After this
    // line the node can be used without a test.
    if (!node || node->IsNull()) return Optional ? "" : path + " is missing";
    const std::string& text = node->Text();
    switch (As) {
        case Whole:
            // A value that doesn't convert to int is refused before its range is looked at, so
            // even a row with the range Any can fail here.
            if (const auto value = node->AsInt()) return RangeFault(path, text, *value, Fits);
            return fmt::format("{} is {}, no whole number", path, node->Dump());
        case Number:
            if (const auto value = node->AsDouble()) return RangeFault(path, text, *value, Fits);
            return fmt::format("{} is {}, no number", path, node->Dump());
        case Single:
            // The range is tested on the float, the same conversion that BalanceDocument stores
            // for its readers, so what passes here is what they get.
            if (const auto value = node->AsFloat()) return RangeFault(path, text, *value, Fits);
            return fmt::format("{} is {}, no number that fits", path, node->Dump());
        case Flag:
            // Stricter than the document's own reading, which takes any other text as true: "yes"
            // would read as true there but is a fault here. "True" passes, since the case is
            // dropped first.
            if (Lowered(text) == "true" || Lowered(text) == "false") return {};
            return fmt::format("{} is {}, neither true nor false", path, node->Dump());
        case Text:
            // Any plain value will do, so a version written as a bare number passes as well as one
            // in quotes.
            if (!node->IsObject() && !node->IsArray()) return {};
            return fmt::format("{} is {}, no text", path, node->Dump());
        case Entries:
            // An empty list passes. Where at least one entry is needed, BalanceDocument::FindFault
            // tests for it separately.
            if (node->IsObject() || node->IsArray()) return {};
            return fmt::format("{} is {}, no list", path, node->Dump());
        case RecordFlag:
            // Asks the node itself for a bool and doesn't lower its text as Flag does. The row's
            // range plays no part here, nor for the other readings that aren't numbers.
            if (node->AsBool()) return {};
            return fmt::format("{} is {}, neither true nor false", path, node->Dump());
        case RecordList:
            // An object is refused here, though Entries would take it.
            if (node->IsArray()) return {};
            return fmt::format("{} is {}, no list", path, node->Dump());
    }
    // Each case above returns, so this is reached only with a value that is no member of Reading.
    return {};
}

}  // namespace VarnikTowerDefence
