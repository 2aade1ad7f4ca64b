#include "data/save/SaveFormat.h"

#include "data/save/SaveRepair.h"
#include "engine/data/Record.h"

namespace VarnikTowerDefence {

BOOST_DESCRIBE_STRUCT(CurrencyData, (), (Gold, Orb, Copper, Gem))
BOOST_DESCRIBE_STRUCT(StageData, (), (MaxStage, MaxWave, StageIndex, WaveIndex))
BOOST_DESCRIBE_STRUCT(CardClassData, (),
                      (RangerClassLevel, SupportClassLevel, HeavyClassLevel, DragonClassLevel, SlasherClassLevel))
BOOST_DESCRIBE_STRUCT(TutorialData, (),
                      (BuildTower, UpgradeTower, SecondUpgradeTower, Prestige, GoldStole, Swipe, SecondTowerBuild,
                       CardUpgrade, GotoVillageFirstTime, GlobalItemUI, GlobalCardUpgradeUI, PrestigeInstructor))
BOOST_DESCRIBE_STRUCT(BoostData, (), (DoubleDamageTime, DoubleGoldTime, DoubleAttackSpeedTime))
BOOST_DESCRIBE_STRUCT(PhaseData, (), (CurrentGamePhase))
BOOST_DESCRIBE_STRUCT(RewardedGemVideoData, (), (WatchVideoEpochTime, LastOpenEpochTime, WatchCount))
BOOST_DESCRIBE_STRUCT(DailyDealData, (), (CardIds, PurchasedCards))
BOOST_DESCRIBE_STRUCT(OfflineCurrencyData, (), (GemAmount, CopperAmount))
BOOST_DESCRIBE_STRUCT(PlayerData, (), (PlayfabId))
BOOST_DESCRIBE_STRUCT(PackData, (), (PurchasedPacks, ExpiredPacks, CurrentPack1, CurrentPack2, IsPackActive))
BOOST_DESCRIBE_STRUCT(MapObjectData, (), (MapObjectT, CraftingItem, Level, IsNew, IsSoftUnlocked, IsLocked))
BOOST_DESCRIBE_STRUCT(MapData, (), (Id, MapMode, MapObjects, IsPopupShowed, IsPrestigeHelpShowed))
BOOST_DESCRIBE_STRUCT(WorldData, (), (Inited, Maps))
BOOST_DESCRIBE_STRUCT(GlobalMetaData, (), (MetaType, Level))
BOOST_DESCRIBE_STRUCT(TowerData, (), (Id, Type, Level))
BOOST_DESCRIBE_STRUCT(TowerPointData, (), (Id, Unlocked))
BOOST_DESCRIBE_STRUCT(ChestData, (), (Wave))
BOOST_DESCRIBE_STRUCT(CardData, (), (Id, Unlocked, Level, Amount))
BOOST_DESCRIBE_STRUCT(ItemData, (), (Id, Unlocked, Level, Amount, PreAmount, EpochTime))
BOOST_DESCRIBE_STRUCT(SelectedCardData, (), (Id))
BOOST_DESCRIBE_STRUCT(TimedJobData, (), (JobType, EpochTime))
BOOST_DESCRIBE_STRUCT(OwedRewardData, (), (Payer, Currency, Amount, Waves))
BOOST_DESCRIBE_STRUCT(SaveData, (),
                      (SaveVersion, BuildVersion, SaveVersionId, LoadCloudSave, IsFirstRun, CurrentQuestIndex,
                       OpenedChestCount, HasMadePrestige, HasBalloonFlied, HasCardsSelected, RewardedGemVideo, BoostDat,
                       PData, StageDat, CurData, CardClass, TutData, DailyDeal, OfflineCurrency, Player, World,
                       GlobalMetas, Towers, TowerPoints, Chests, Cards, Items, SelectedCards, TimedJobs, OpenedEnemys,
                       PackDat, OwedRewards, WrittenEpochTime))

BOOST_DESCRIBE_STRUCT(OfflineTimeData, (), (GoldBoostMinutes, DoubleAttackMinutes, FastForwardMinutes))
BOOST_DESCRIBE_STRUCT(StatEventData, (), (EventType, ChestT, TowerT, Wave, Prestige, Day, SessionSeconds, Info))
BOOST_DESCRIBE_STRUCT(StatisticsData, (),
                      (FirstInstallEpochTime, MaxGold, MaxOrb, MaxGem, MaxCopper, MaxStage, MaxWave, PrestigeCount,
                       LastPrestigeWave, LastPrestigeWaveDiff, SessionCount, Events))
BOOST_DESCRIBE_STRUCT(OfflineSaveData, (),
                      (IsFacebookLinked, HasRated, IsNotifOffered, OfflineTime, PrestigeTowers, StatData))

namespace SaveFormat {
namespace {

constexpr const char* UploadedByMember = "UploadedBy";
constexpr const char* GrantedPurchasesMember = "GrantedPurchases";

template <class Document>
std::optional<Document> ReadAndRepair(std::string_view text) {
    std::optional<Document> document = Record::Read<Document>(text);
    if (document) RepairSave(*document);
    return document;
}

// A record of a list stands for the same one in another list when their first members, the keys, are the same: the
// first member of `keyed`'s records names the key.
const Json* SameRecord(const Json& keyed, const Json& record) {
    if (!record.IsObject()) return nullptr;
    for (const Json& each : keyed.Items())
        if (each.IsObject() && each.Size() > 0 && record.Find(each.Keys()[0]) &&
            record[each.Keys()[0]].Dump() == each.Items()[0].Dump())
            return &each;
    return nullptr;
}

// What `stored` holds that `known`, the same document as this build writes it, lacks, in the same shape; null if
// nothing. A record of a list that holds more keeps its key beside it.
Json Beyond(const Json& stored, const Json& known) {
    if (stored.IsObject() && known.IsObject()) {
        Json beyond = Json::Object();
        for (std::size_t index = 0; index < stored.Size(); ++index) {
            const Json* mine = known.Find(stored.Keys()[index]);
            Json part = mine ? Beyond(stored.Items()[index], *mine) : stored.Items()[index];
            if (!part.IsNull()) beyond.Set(stored.Keys()[index], std::move(part));
        }
        return beyond.Size() > 0 ? beyond : Json();
    }
    if (!stored.IsArray() || !known.IsArray()) return {};
    Json beyond = Json::Array();
    for (const Json& record : stored.Items()) {
        const Json* mine = SameRecord(known, record);
        const Json part = mine ? Beyond(record, *mine) : Json();
        if (part.IsNull()) continue;
        Json entry = Json::Object().Set(mine->Keys()[0], mine->Items()[0]);
        for (std::size_t index = 0; index < part.Size(); ++index) entry.Set(part.Keys()[index], part.Items()[index]);
        beyond.Push(std::move(entry));
    }
    return beyond.Size() > 0 ? beyond : Json();
}

// `written` with what `beyond` holds put back: members after those of this build, records of lists by their key. A
// record that this build has dropped since takes its part along.
Json Restored(const Json& written, const Json& beyond) {
    if (written.IsObject() && beyond.IsObject()) {
        Json restored = Json::Object();
        for (std::size_t index = 0; index < written.Size(); ++index) {
            const Json* part = beyond.Find(written.Keys()[index]);
            restored.Set(written.Keys()[index],
                         part ? Restored(written.Items()[index], *part) : written.Items()[index]);
        }
        for (std::size_t index = 0; index < beyond.Size(); ++index)
            if (!written.Find(beyond.Keys()[index])) restored.Set(beyond.Keys()[index], beyond.Items()[index]);
        return restored;
    }
    if (!written.IsArray() || !beyond.IsArray()) return written;
    Json restored = Json::Array();
    for (const Json& record : written.Items()) {
        const Json* part = SameRecord(beyond, record);
        restored.Push(part ? Restored(record, *part) : record);
    }
    return restored;
}

}  // namespace

std::string Write(const SaveData& save) {
    return save.Beyond.IsNull() ? Record::Write(save) : Restored(Record::ToJson(save), save.Beyond).Dump();
}

std::string DeviceWriter::Write(OfflineSaveData& save) {
    std::vector<StatEventData> events = std::exchange(save.StatData.Events, {});
    std::string text = Record::Write(save);
    for (; mEventCount < events.size(); ++mEventCount) {
        if (mEventCount > 0) mEventsText += ',';
        mEventsText += Record::Write(events[mEventCount]);
    }
    save.StatData.Events = std::move(events);
    // The log is the document's last list.
    text.insert(text.rfind(']'), mEventsText);
    return text;
}

std::string WriteCloudCopy(const SaveData& save, const std::string& installationMark,
                           const std::vector<std::string>& grantedPurchases) {
    std::string text = Write(save);
    std::string members = fmt::format(R"(,"{}":{})", UploadedByMember, Json(installationMark).Dump());
    if (!grantedPurchases.empty())
        members += fmt::format(R"(,"{}":{})", GrantedPurchasesMember, Record::ToJson(grantedPurchases).Dump());
    text.insert(text.size() - 1, members);
    return text;
}

std::string InstallationMarkOf(std::string_view cloudCopy) {
    const std::optional<Json> copy = Json::Parse(cloudCopy);
    return copy && copy->IsObject() ? (*copy)[UploadedByMember].Text() : "";
}

std::vector<std::string> GrantedPurchasesOf(std::string_view cloudCopy) {
    const std::optional<Json> copy = Json::Parse(cloudCopy);
    std::vector<std::string> ids;
    if (!copy || !copy->IsObject() || !(*copy)[GrantedPurchasesMember].IsArray()) return ids;
    for (const Json& id : (*copy)[GrantedPurchasesMember].Items())
        if (id.Kind() == Json::Type::String && !id.Text().empty()) ids.push_back(id.Text());
    return ids;
}

// A newer build's document may hold more than this one reads, which is kept to be written back.
std::optional<SaveData> ReadMain(std::string_view text) {
    std::optional<SaveData> save = ReadAndRepair<SaveData>(text);
    if (!save) return save;
    Json stored = *Json::Parse(text), known = Record::ToJson(*save);
    // The cloud copy's own members are made again for each upload.
    for (const char* member : {UploadedByMember, GrantedPurchasesMember}) known.Set(member, Json());
    save->Beyond = Beyond(stored, known);
    if (!save->Beyond.IsNull())
        Log::Warning("The save holds what this build doesn't read, which is kept: " + save->Beyond.Dump());
    return save;
}

std::optional<OfflineSaveData> ReadDevice(std::string_view text) {
    return ReadAndRepair<OfflineSaveData>(text);
}

}  // namespace SaveFormat
}  // namespace VarnikTowerDefence
