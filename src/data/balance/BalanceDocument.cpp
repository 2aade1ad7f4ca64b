#include "data/balance/BalanceDocument.h"

#include <fmt/format.h>

namespace VarnikTowerDefence {
namespace {

constexpr int MaxFormationSize = 100, MaxCount = 100'000;
// The offline walk steps by these; much less than this would never use its time up.
constexpr double MinFastForwardFactor = 0.01;

constexpr const char* CountingPaths[] = {"wave:wavePerStage",
                                         "wave:maxLevel",
                                         "wave:maxTime",
                                         "wave:baseHealth",
                                         "cardMeta:MaxCardLevel",
                                         "global:offlineWaveTimeSeconds",
                                         "global:freeChestTimeMinute",
                                         "global:dailyDealTimeHour",
                                         "global:packOfferTimeHour",
                                         "mapObject:GemMine:timer",
                                         "mapObject:CopperMine:timer",
                                         "mapObject:ItemProduct:timer",
                                         "mapObject:ItemProduct:maxLevel"};
constexpr const char* PositivePaths[] = {
    "global:costCoefficient",    "global:enemyLevelCoefficient", "global:prestigeOrbFactorPerWave",
    "wave:waveLevelCoefficient", "wave:hpsMultiplier",           "wave:bossAtanSlowRate",
    "specialEnemy:0:speed",      "specialEnemy:0:perWave",       "priceCalculation:copper:divider"};
// Stages that a player must be able to reach: the village's, the first prestige's, and those that open the store,
// cards and items.
constexpr const char* ReachedStagePaths[] = {"map:Prestige:passStage", "global:minPrestigeStage", "limit:storeStage",
                                             "limit:globalUpgradeStage", "limit:itemStage"};

bool IsPositive(const Json& node) {
    const double value = node.AsDouble().value_or(0);
    return value > 0 && std::isfinite(value);
}

bool IsCount(const Json& node) {
    return node.AsInt().value_or(0) >= 1;
}

bool ReadBool(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return !text.empty() && text != "false";
}

bool IsUsableWalker(const Json& walker) {
    return IsPositive(walker["health"]) && IsPositive(walker["speed"]) && IsPositive(walker["timeGap"]) &&
           IsPositive(walker["gapMultiplier"]) && walker["maxCount"].AsInt().value_or(0) <= MaxFormationSize;
}

bool WalksInFirstWave(const Json& walker) {
    return walker["minLevel"].AsInt().value_or(0) < 1 && IsCount(walker["maxCount"]);
}

}  // namespace

BalanceDocument::BalanceDocument(Json root) : mRoot(std::make_unique<const Json>(std::move(root))) {
    static const Json null;
    mMissing.Node = &null;
    Index(*mRoot, "");
}

void BalanceDocument::Index(const Json& node, const std::string& prefix) {
    for (std::size_t i = 0; i < node.Keys().size(); ++i) {
        const Json& member = node.Items()[i];
        const std::string path = prefix + node.Keys()[i];
        mValues.try_emplace(path, Value{&member, member.AsDouble().value_or(0), member.AsFloat().value_or(0),
                                        member.AsInt().value_or(0), ReadBool(member.Text())});
        if (member.IsObject()) Index(member, path + ':');
    }
}

const BalanceDocument::Value& BalanceDocument::At(std::string_view path) const {
    const auto found = mValues.find(path);
    return found == mValues.end() ? mMissing : found->second;
}

const BalanceDocument::Value& BalanceDocument::At(std::string_view group, std::string_view kind,
                                                  std::string_view key) const {
    fmt::memory_buffer path;
    path.append(group);
    path.push_back(':');
    path.append(kind);
    path.push_back(':');
    path.append(key);
    return At({path.data(), path.size()});
}

int BalanceDocument::LastStage() const {
    const int wavesPerStage = At("wave:wavePerStage").Int;
    if (wavesPerStage < 1) return 0;
    return std::clamp(std::min(At("wave:maxLevel").Int, WaveTableLength - 2), 0, MaxCount) / wavesPerStage;
}

std::string BalanceDocument::FindFault() const {
    for (const char* path : CountingPaths)
        if (!IsCount(*At(path).Node) || At(path).Int > MaxCount)
            return fmt::format("{} is no whole number from 1 to {}", path, MaxCount);
    if (At("wave:wavePerStage").Int > MostWavesPerStage)
        return fmt::format("wave:wavePerStage is more than the {} waves a stage that the stage bar shows",
                           MostWavesPerStage);
    if (At("wave:wavePerStage").Int < LeastWavesPerStage) return "wave:wavePerStage leaves no wave before the boss";
    const int lastStage = LastStage();
    if (lastStage < 1) return "wave:maxLevel ends the road before the first boss";
    for (const char* path : ReachedStagePaths)
        if (At(path).Int > lastStage)
            return fmt::format("{} is {}, past the end of the road at stage {}", path, At(path).Int, lastStage);
    for (const char* path : PositivePaths)
        if (!IsPositive(*At(path).Node)) return fmt::format("{} is no number above 0", path);
    for (const char* path : {"global:fastForwardFactorHasTime", "global:fastForwardFactorNoTime"})
        if (!(At(path).Double >= MinFastForwardFactor)) return fmt::format("{} is too small", path);
    if (!(At("tower:rankPerLevel").Double >= 1 && At("tower:rankPerlevelFactor").Double >= 0))
        return "tower:rankPerLevel is below 1 or shrinks";

    const Json& table = *At("cardMeta:RequiredCardsTable").Node;
    if (table.Size() == 0 || !std::ranges::all_of(table.Items(), IsCount))
        return "cardMeta:RequiredCardsTable is no list of whole numbers above 0";
    if (At("towerPointCost").Node->Size() == 0) return "towerPointCost prices no build spot";

    const auto walkers = At("enemy").Node->Items();
    if (!std::ranges::all_of(walkers, IsUsableWalker)) return "enemy has an unusable entry";
    if (!std::ranges::any_of(walkers, WalksInFirstWave)) return "enemy has no entry for the first wave";
    for (const Json& boss : At("boss").Node->Items())
        if (!IsPositive(boss["speed"])) return "boss has an entry without speed";
    return {};
}

}  // namespace VarnikTowerDefence
