#include "data/save/SaveFormat.h"

#include "data/save/SaveLoadManager.h"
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

// Whether the list holds that record, by its key, or that plain value.
bool Holds(const Json& list, const Json& entry) {
    if (entry.IsObject()) return SameRecord(list, entry) != nullptr;
    return std::ranges::any_of(list.Items(), [&](const Json& each) { return each.Dump() == entry.Dump(); });
}

// What `stored` holds that `known`, the same document as this build writes it, lacks, in the same shape; null if
// nothing. Of a list it is an object: "Parts", the records that hold more, each with its key beside it, and, of a
// newer build's document, "Aside", the records and values that this build doesn't hold at all, as they were written.
Json Beyond(const Json& stored, const Json& known, bool fromNewerBuild) {
    if (stored.IsObject() && known.IsObject()) {
        Json beyond = Json::Object();
        for (std::size_t index = 0; index < stored.Size(); ++index) {
            const Json* mine = known.Find(stored.Keys()[index]);
            Json part = mine ? Beyond(stored.Items()[index], *mine, fromNewerBuild) : stored.Items()[index];
            if (!part.IsNull()) beyond.Set(stored.Keys()[index], std::move(part));
        }
        return beyond.Size() > 0 ? beyond : Json();
    }
    if (!stored.IsArray() || !known.IsArray()) return {};
    Json parts = Json::Array(), aside = Json::Array();
    for (const Json& record : stored.Items()) {
        if (!Holds(known, record)) {
            if (fromNewerBuild) aside.Push(record);
            continue;
        }
        const Json* mine = SameRecord(known, record);
        const Json part = mine ? Beyond(record, *mine, fromNewerBuild) : Json();
        if (part.IsNull()) continue;
        Json entry = Json::Object().Set(mine->Keys()[0], mine->Items()[0]);
        for (std::size_t index = 0; index < part.Size(); ++index) entry.Set(part.Keys()[index], part.Items()[index]);
        parts.Push(std::move(entry));
    }
    Json beyond = Json::Object();
    if (parts.Size() > 0) beyond.Set("Parts", std::move(parts));
    if (aside.Size() > 0) beyond.Set("Aside", std::move(aside));
    return beyond.Size() > 0 ? beyond : Json();
}

// `written` with what `beyond` holds put back: members after those of this build, records of lists by their key, and
// what was kept aside at the end of its list. A record that this build has dropped since takes its part along; one
// that it holds again, by the same key, takes the place of the one kept aside.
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
    if (!written.IsArray() || !beyond.IsObject()) return written;
    Json restored = Json::Array();
    for (const Json& record : written.Items()) {
        const Json* part = SameRecord(beyond["Parts"], record);
        restored.Push(part ? Restored(record, *part) : record);
    }
    for (const Json& entry : beyond["Aside"].Items())
        if (!Holds(written, entry)) restored.Push(entry);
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
    return save.Beyond.IsNull() ? text : Restored(*Json::Parse(text), save.Beyond).Dump();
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

// A newer build's document may hold more than this one reads, which is kept to be written back; what of it names a kind
// or a value that this build doesn't know is kept aside as it was written, and not played here.
std::optional<SaveData> ReadMain(std::string_view text) {
    std::optional<SaveData> save = Record::Read<SaveData>(text);
    if (!save) return save;
    const bool fromNewerBuild = save->SaveVersionId > SaveLoadManager::SaveVersionId;
    RepairSave(*save, fromNewerBuild);
    Json stored = *Json::Parse(text), known = Record::ToJson(*save);
    // The cloud copy's own members are made again for each upload.
    for (const char* member : {UploadedByMember, GrantedPurchasesMember}) known.Set(member, Json());
    save->Beyond = Beyond(stored, known, fromNewerBuild);
    if (!save->Beyond.IsNull())
        Log::Warning("The save holds what this build doesn't read, which is kept: " + save->Beyond.Dump());
    return save;
}

std::optional<OfflineSaveData> ReadDevice(std::string_view text) {
    std::optional<OfflineSaveData> save = Record::Read<OfflineSaveData>(text);
    if (!save) return save;
    RepairSave(*save);
    Json stored = *Json::Parse(text), known = Record::ToJson(*save);
    // The log's entries have no key to be matched by.
    for (Json* document : {&stored, &known})
        if (Json* statistics = document->Find("StatData"); statistics && statistics->IsObject())
            statistics->Set("Events", Json());
    save->Beyond = Beyond(stored, known, false);
    if (!save->Beyond.IsNull())
        Log::Warning("The device's save holds what this build doesn't read, which is kept: " + save->Beyond.Dump());
    return save;
}

}  // namespace SaveFormat
}  // namespace VarnikTowerDefence
