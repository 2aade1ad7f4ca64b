/*
 * Checks a save part by part: Limit clamps numbers, Known swaps unknown enum values for a
 * fallback, and Sift and Filter drop whole records. Lists are cleared of bad records first, and
 * the fields of those that stay are clamped afterwards. The bounds for spots, stages and waves
 * come from metaManager::current, so the balance data must be loaded before a repair. With
 * fromNewerBuild set, towers, lands and buildings of unknown kinds are dropped before Known could
 * overwrite them.
 */
#include "data/save/SaveRepair.h"

#include <set>

#include "data/balance/metaManager.h"
#include "data/save/OfflineSaveData.h"

namespace VarnikTowerDefence {
namespace {

// Far beyond play, and low enough that nothing that counts on from them overflows.
constexpr int HighestLevel = 10'000, HighestCount = 1'000'000'000;

// Both bounds are allowed values. Without a high bound, the type's largest finite value is the
// limit, so an infinite amount of gold becomes that.
template <class Number>
void Limit(std::string_view name, Number& value, Number low, Number high = std::numeric_limits<Number>::max()) {
    // NaN fails both comparisons and so isn't accepted. It isn't greater than high either, so the
    // next line turns it into low: gold of NaN becomes 0.
    if (value >= low && value <= high) return;
    const Number repaired = value > high ? high : low;
    Log::Warning(fmt::format("Save repaired: {} was {}, now {}", name, value, repaired));
    value = repaired;
}

// Single fields such as the game phase and the current packs get their fallback even in a newer
// build's save, since there is no record to drop.
template <class Enum>
void Known(std::string_view name, Enum& value, Enum fallback) {
    if (IsMember(value)) return;
    Log::Warning(fmt::format("Save repaired: {} was {}, now {}", name, NameOf(value), NameOf(fallback)));
    value = fallback;
}

// Keeps the first valid record of each key.
template <class Record, class Key, class Valid>
void Sift(std::string_view name, std::vector<Record>& list, Key key, Valid isValid) {
    // Holds copies of the keys, because kept records are moved away while later ones are still
    // compared with them.
    std::set<std::decay_t<std::invoke_result_t<Key, Record&>>> seen;
    std::vector<Record> kept;
    // Validity is tested first, so a bad record doesn't use up its key: if the first of two towers
    // on spot 3 is invalid, the second is kept.
    for (Record& record : list)
        if (isValid(record) && seen.insert(std::invoke(key, record)).second) kept.push_back(std::move(record));
    // Moving records out leaves the old list's size unchanged, so the difference is the number
    // dropped.
    if (kept.size() != list.size())
        Log::Warning(fmt::format("Save repaired: dropped {} of {}", list.size() - kept.size(), name));
    list = std::move(kept);
}

// For lists without a key, where equal records may stand side by side.
template <class Record, class Valid>
void Filter(std::string_view name, std::vector<Record>& list, Valid isValid) {
    if (const std::size_t dropped = std::erase_if(list, std::not_fn(isValid)))
        Log::Warning(fmt::format("Save repaired: dropped {} of {}", dropped, name));
}

// The cost table has one entry for each spot, so with 10 entries the ids 0 to 9 pass. Towers use
// the same ids as the spots.
bool IsSpot(int id) {
    return id >= 0 && id < static_cast<int>(metaManager::current->getMetaNode("towerPointCost").Size());
}

// Ids count from the prestige land, which follows MapType::None.
bool IsLand(int id) {
    // An id is one less than its MapType value, so DarkLand's value is itself the first number out
    // of range.
    return id >= 0 && id < static_cast<int>(MapType::DarkLand);
}

// A tower on no spot is dropped. One of unknown type becomes an arrow tower, unless the save is
// from a newer build, where it is dropped.
void RepairTowers(std::string_view name, std::vector<TowerData>& towers, bool fromNewerBuild = false) {
    Sift(name, towers, &TowerData::Id,
         [&](const TowerData& tower) { return IsSpot(tower.Id) && (!fromNewerBuild || IsMember(tower.Type)); });
    for (TowerData& tower : towers) {
        Known("a tower's type", tower.Type, TowerType::arrow);
        Limit("a tower's level", tower.Level, 1, HighestLevel);
    }
}

// A save from past the end of the road, which older builds let a player reach, comes back to the end. Its chests
// stay as they are: a chest from past the end holds what one from the end does.
void RepairRun(SaveData& save, bool fromNewerBuild) {
    const int wavesPerStage = metaManager::current->getWaveCount();
    const int lastStage = metaManager::current->getLastStage();
    StageData& stage = save.StageDat;
    Limit("StageIndex", stage.StageIndex, 1, lastStage);
    // WaveIndex counts within a stage, while MaxWave below counts along the whole road, hence the
    // different upper bounds.
    Limit("WaveIndex", stage.WaveIndex, 1, wavesPerStage);
    Limit("MaxStage", stage.MaxStage, 1, lastStage);
    Limit("MaxWave", stage.MaxWave, 1, metaManager::current->getLastWave());

    RepairTowers("Towers", save.Towers, fromNewerBuild);
    Sift("TowerPoints", save.TowerPoints, &TowerPointData::Id, [](const auto& spot) { return IsSpot(spot.Id); });
    // Chests of the same wave are each a chest of their own.
    Filter("Chests", save.Chests, [](const ChestData& chest) { return chest.Wave >= 0; });
    // Must follow the repair of the towers, as the fallback depends on whether any are left. An
    // unknown phase with a tower standing becomes GameStart, and without one Welcome.
    Known("CurrentGamePhase", save.PData.CurrentGamePhase,
          save.Towers.empty() ? GamePhase::Welcome : GamePhase::GameStart);
    Limit("CurrentQuestIndex", save.CurrentQuestIndex, 0, HighestCount);
    Limit("OpenedChestCount", save.OpenedChestCount, 0, HighestCount);
}

void RepairBelongings(SaveData& save) {
    // The literal has to be a double, because Limit deduces one type from the value and its
    // bounds. A plain 0 wouldn't compile here.
    Limit("Gold", save.CurData.Gold, 0.);
    Limit("Orb", save.CurData.Orb, 0.);
    Limit("Copper", save.CurData.Copper, 0);
    Limit("Gem", save.CurData.Gem, 0);

    // The binding has to name every field, so a class added to the struct stops the build until it
    // is handled here.
    auto& [ranger, support, heavy, dragon, slasher] = save.CardClass;
    for (int* level : {&ranger, &support, &heavy, &dragon, &slasher}) Limit("a class level", *level, 1, HighestLevel);
    // Accepts every id, so Sift drops nothing but repeats, and the first record of a card or item
    // wins.
    const auto any = [](const auto&) { return true; };
    Sift("Cards", save.Cards, &CardData::Id, any);
    for (CardData& card : save.Cards) {
        Limit("a card's level", card.Level, 1, HighestLevel);
        Limit("a card's amount", card.Amount, 0);
    }
    Sift("Items", save.Items, &ItemData::Id, any);
    for (ItemData& item : save.Items) {
        Limit("an item's level", item.Level, 1, HighestLevel);
        Limit("an item's amount", item.Amount, 0);
    }
}

void RepairWorld(SaveData& save, bool fromNewerBuild) {
    Sift("Maps", save.World.Maps, &MapData::Id,
         [&](const MapData& land) { return IsLand(land.Id) && (!fromNewerBuild || IsMember(land.MapMode)); });
    for (MapData& land : save.World.Maps) {
        Known("a land's mode", land.MapMode, MapModeType::Undiscovered);
        // An unknown building type is dropped in any save, as the type is the record's key and a
        // fallback could clash with a real building.
        Sift("MapObjects", land.MapObjects, &MapObjectData::MapObjectT, [&](const MapObjectData& building) {
            return IsMember(building.MapObjectT) && (!fromNewerBuild || IsMember(building.CraftingItem));
        });
        for (MapObjectData& building : land.MapObjects) {
            Known("CraftingItem", building.CraftingItem, ItemType::None);
            // Buildings and upgrades may stand at level 0, unlike towers, cards and items, which
            // start at 1.
            Limit("a building's level", building.Level, 0, HighestLevel);
        }
    }
    Sift("GlobalMetas", save.GlobalMetas, &GlobalMetaData::MetaType,
         [](const auto& upgrade) { return IsMember(upgrade.MetaType); });
    for (GlobalMetaData& upgrade : save.GlobalMetas) Limit("an upgrade's level", upgrade.Level, 0, HighestLevel);
}

void RepairOffers(SaveData& save) {
    auto& [damage, gold, speed] = save.BoostDat;
    for (int* seconds : {&damage, &gold, &speed}) Limit("a boost's time", *seconds, 0, HighestCount);
    Limit("WatchCount", save.RewardedGemVideo.WatchCount, 0, HighestCount);
    Sift("TimedJobs", save.TimedJobs, &TimedJobData::JobType, [](const auto& job) { return IsMember(job.JobType); });

    PackData& packs = save.PackDat;
    // The packs are their own keys, so each stays listed once, as AddOnce keeps it during play.
    Sift("PurchasedPacks", packs.PurchasedPacks, std::identity(), IsMember<PackType>);
    Sift("ExpiredPacks", packs.ExpiredPacks, std::identity(), IsMember<PackType>);
    Known("CurrentPack1", packs.CurrentPack1, PackType::none);
    Known("CurrentPack2", packs.CurrentPack2, PackType::none);

    // Zero, negative, infinite and NaN amounts drop the whole entry, since no sum could be put in
    // their place. One entry for each payer matches what SetOwedReward writes.
    Sift("OwedRewards", save.OwedRewards, &OwedRewardData::Payer, [](const OwedRewardData& owed) {
        return IsMember(owed.Currency) && owed.Amount > 0 && owed.Amount < std::numeric_limits<double>::infinity();
    });
    for (OwedRewardData& owed : save.OwedRewards)
        Limit("an owed reward's waves", owed.Waves, 0, metaManager::current->getLastWave());
}

}  // namespace

// Offers don't need the flag, because unknown jobs and packs in their lists are dropped whichever
// build wrote them.
void RepairSave(SaveData& save, bool fromNewerBuild) {
    RepairRun(save, fromNewerBuild);
    RepairBelongings(save);
    RepairWorld(save, fromNewerBuild);
    RepairOffers(save);
}

// The towers are repaired without the newer build flag, so one of unknown type stays and becomes
// an arrow tower.
void RepairSave(OfflineSaveData& save) {
    RepairTowers("PrestigeTowers", save.PrestigeTowers);
    Limit("PrestigeCount", save.StatData.PrestigeCount, 0, HighestCount);
    Limit("SessionCount", save.StatData.SessionCount, 0, HighestCount);
    Limit("LastPrestigeWave", save.StatData.LastPrestigeWave, 0, metaManager::current->getLastWave());
}

}  // namespace VarnikTowerDefence
