/*
 * Flattens the tuning tree into a map from path to ready-converted values, and judges whether the
 * tree is usable. The constructor indexes the named members first and marks those that BalanceKey
 * lists afterwards, because a mark can only be put on an entry already in the map. Reads go
 * through At, which hands out references into that map and turns to Unchecked for a path that is
 * absent or unmarked. FindFault runs the table's own checks before those that compare several
 * keys.
 */
#include "data/balance/BalanceDocument.h"

#include <fmt/format.h>

#include "data/balance/BalanceKeys.h"

namespace VarnikTowerDefence {
namespace {

// Stages that a player must be able to reach: the village's, the first prestige's, and those that open the store,
// cards and items.
constexpr const char* ReachedStagePaths[] = {"map:Prestige:passStage", "global:minPrestigeStage", "limit:storeStage",
                                             "limit:globalUpgradeStage", "limit:itemStage"};

// A balloon's currency is drawn by these weights.
constexpr const char* BalloonWeightPaths[] = {"flyingReward:gold:rarityIndex", "flyingReward:gem:rarityIndex",
                                              "flyingReward:copper:rarityIndex"};

bool IsCount(const Json& node) {
    return node.AsInt().value_or(0) >= 1;
}

// Any text but an empty one or "false" reads as true, so "0" is true here.
bool ReadBool(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return !text.empty() && text != "false";
}

bool WalksInFirstWave(const Json& walker) {
    return walker["minLevel"].AsInt().value_or(0) < 1 && IsCount(walker["maxCount"]);
}

}  // namespace

// The tree is held by pointer, so the nodes that mValues points to stay put if the document is
// moved.
BalanceDocument::BalanceDocument(Json root) : mRoot(std::make_unique<const Json>(std::move(root))) {
    static const Json null;
    mMissing.Node = &null;
    Index(*mRoot, "");
    BalanceKey::Expand(*mRoot, [this](const std::string& path, const BalanceKey&, const Json*) { MarkChecked(path); });
}

void BalanceDocument::MarkChecked(const std::string& path) {
    mListed.insert(path);
    // Marks the groups above a key too: "tower:arrow:cost" also marks "tower:arrow" and "tower".
    // Only the full path goes into mListed.
    for (std::size_t end = path.size(); end != std::string::npos; end = path.rfind(':', end - 1)) {
        const auto found = mValues.find(std::string_view(path).substr(0, end));
        if (found != mValues.end()) found->second.Checked = true;
        if (end == 0) break;
    }
}

// Descends into objects only, so the entries of a list get no path of their own and are reached
// through the list's Node.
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
    if (found != mValues.end() && found->second.Checked) return found->second;
    return Unchecked(path);
}

// A listed key that is absent gives mMissing without a log entry. An unlisted path is logged at
// its first read only, and its value is still returned if the document has one.
const BalanceDocument::Value& BalanceDocument::Unchecked(std::string_view path) const {
    if (!mListed.contains(path) && mReported.emplace(path).second)
        Log::Error(fmt::format("The balance key {} {}", path, UncheckedRead));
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

// With wave:maxLevel 6000 and 5 waves a stage, the tables cap the waves at 5498, which gives stage
// 1099; the unfinished stage is dropped.
int BalanceDocument::LastStage() const {
    const int wavesPerStage = At("wave:wavePerStage").Int;
    if (wavesPerStage < 1) return 0;
    return std::clamp(std::min(At("wave:maxLevel").Int, WaveTableLength - 2), 0, BalanceKey::MostCount) / wavesPerStage;
}

// The checks after the first block rely on it: they take for granted that nodes exist, have the
// right type and lie in range.
std::string BalanceDocument::FindFault() const {
    std::string fault;
    BalanceKey::Expand(*mRoot, [&](const std::string& path, const BalanceKey& key, const Json* node) {
        if (fault.empty()) fault = key.FaultOf(path, node);
    });
    if (!fault.empty()) return fault;

    if (At("wave:wavePerStage").Int > MostWavesPerStage)
        return fmt::format("wave:wavePerStage is more than the {} waves a stage that the stage bar shows",
                           MostWavesPerStage);
    if (At("wave:wavePerStage").Int < LeastWavesPerStage) return "wave:wavePerStage leaves no wave before the boss";
    const int lastStage = LastStage();
    if (lastStage < 1) return "wave:maxLevel ends the road before the first boss";
    for (const char* path : ReachedStagePaths)
        if (At(path).Int > lastStage)
            return fmt::format("{} is {}, past the end of the road at stage {}", path, At(path).Int, lastStage);
    // The size is tested apart because all_of holds for an empty list.
    const Json& table = *At("cardMeta:RequiredCardsTable").Node;
    if (table.Size() == 0 || !std::ranges::all_of(table.Items(), IsCount))
        return "cardMeta:RequiredCardsTable is no list of whole numbers above 0";
    if (At("towerPointCost").Node->Size() == 0) return "towerPointCost prices no build spot";
    if (!std::ranges::any_of(At("enemy").Node->Items(), WalksInFirstWave))
        return "enemy has no entry for the first wave";
    // The weights are known not to be negative by now, so their sum is 0 only if each one is.
    if (std::ranges::all_of(BalloonWeightPaths, [this](const char* path) { return At(path).Double == 0; }))
        return "flyingReward gives every currency a rarityIndex of 0, so a balloon can carry none";
    return {};
}

}  // namespace VarnikTowerDefence
