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

}  // namespace

std::string Write(const SaveData& save) {
    return Record::Write(save);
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

std::optional<SaveData> ReadMain(std::string_view text) {
    return ReadAndRepair<SaveData>(text);
}

std::optional<OfflineSaveData> ReadDevice(std::string_view text) {
    return ReadAndRepair<OfflineSaveData>(text);
}

}  // namespace SaveFormat
}  // namespace VarnikTowerDefence
