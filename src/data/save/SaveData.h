// The main save document, which is also the cloud copy. Names and order of the fields are the stored form.
// An EpochTime counts seconds of the game's time (GameClock) from 2010-01-01 00:00 UTC, 0 being none; past January
// 2078 it wraps around (TimeManager).
#pragma once

#include "data/Game.h"
#include "engine/data/Json.h"

namespace VarnikTowerDefence {

class MapObject;

struct CurrencyData {
    double Gold = 0, Orb = 0;
    int Copper = 0, Gem = 0;
};

struct StageData {
    // MaxWave is a total level; WaveIndex counts within the stage.
    int MaxStage = 1, MaxWave = 1, StageIndex = 1, WaveIndex = 1;
};

struct CardClassData {
    int RangerClassLevel = 1, SupportClassLevel = 1, HeavyClassLevel = 1, DragonClassLevel = 1, SlasherClassLevel = 1;
};

struct TutorialData {
    bool BuildTower = false, UpgradeTower = false, SecondUpgradeTower = false, Prestige = false, GoldStole = false,
         Swipe = false, SecondTowerBuild = false, CardUpgrade = false, GotoVillageFirstTime = false,
         GlobalItemUI = false, GlobalCardUpgradeUI = false, PrestigeInstructor = false;
};

// Seconds left.
struct BoostData {
    void SetTime(DoubleBoostType boostType, int seconds);
    void DecreaseTime(int seconds);

    int DoubleDamageTime = 0, DoubleGoldTime = 0, DoubleAttackSpeedTime = 0;
};

struct PhaseData {
    GamePhase CurrentGamePhase = GamePhase::Welcome;
};

struct RewardedGemVideoData {
    int WatchVideoEpochTime = 0, LastOpenEpochTime = 0, WatchCount = 0;
};

struct DailyDealData {
    std::vector<std::string> CardIds, PurchasedCards;
};

// Signed sums of the changes that the backend hasn't had yet.
struct OfflineCurrencyData {
    int GemAmount = 0, CopperAmount = 0;
};

struct PlayerData {
    std::string PlayfabId;
};

struct PackData {
    std::vector<PackType> PurchasedPacks, ExpiredPacks;
    PackType CurrentPack1 = PackType::none, CurrentPack2 = PackType::none;
    bool IsPackActive = false;
};

struct MapObjectData {
    // All but CraftingItem.
    void SetData(const MapObject* mapObject);

    MapObjectType MapObjectT = {};
    ItemType CraftingItem = ItemType::None;
    int Level = 0;
    bool IsNew = true, IsSoftUnlocked = false, IsLocked = true;
};

struct MapData {
    int Id = 0;
    MapModeType MapMode = MapModeType::Undiscovered;
    std::vector<MapObjectData> MapObjects;
    bool IsPopupShowed = false, IsPrestigeHelpShowed = false;
};

struct WorldData {
    bool Inited = false;
    std::vector<MapData> Maps;
};

struct GlobalMetaData {
    GlobalMetaType MetaType = GlobalMetaType::None;
    int Level = 0;
};

struct TowerData {
    // Of its build spot.
    int Id = 0;
    TowerType Type = TowerType::arrow;
    int Level = 0;
};

struct TowerPointData {
    int Id = 0;
    bool Unlocked = false;
};

struct ChestData {
    int Wave = 0;
};

struct CardData {
    std::string Id;
    bool Unlocked = false;
    int Level = 0, Amount = 0;
};

struct ItemData {
    std::string Id;
    bool Unlocked = false;
    int Level = 0, Amount = 0, PreAmount = 0, EpochTime = 0;
};

struct SelectedCardData {
    std::string Id;
};

struct TimedJobData {
    TimedJobType JobType = TimedJobType::None;
    int EpochTime = 0;
};

// A reward that has been earned but not yet paid, under the name of what pays it. It is written with its price, and
// the wallet's rise takes it off, so that neither a crash nor a quit and a start can lose it or pay it twice.
struct OwedRewardData {
    std::string Payer;
    CurrencyType Currency = CurrencyType::Gold;
    double Amount = 0;
    // Of the welcome-back popup.
    int Waves = 0;
};

struct SaveData {
    void ResetToDefaults();
    void ResetToPrestigeDefaults();
    // Moves every stored time, the upload's too, that many seconds on (or back, if negative): the document's times
    // then count in the game's time of a device whose time runs that much ahead of its writer's.
    void MoveTimesOn(int seconds);

    std::string SaveVersion, BuildVersion;
    int SaveVersionId = 0;
    bool LoadCloudSave = false, IsFirstRun = false;
    int CurrentQuestIndex = 0, OpenedChestCount = 0;
    bool HasMadePrestige = false, HasBalloonFlied = false, HasCardsSelected = false;
    RewardedGemVideoData RewardedGemVideo;
    BoostData BoostDat;
    PhaseData PData;
    StageData StageDat;
    CurrencyData CurData;
    CardClassData CardClass;
    TutorialData TutData;
    DailyDealData DailyDeal;
    OfflineCurrencyData OfflineCurrency;
    PlayerData Player;
    WorldData World;
    std::vector<GlobalMetaData> GlobalMetas;
    std::vector<TowerData> Towers;
    std::vector<TowerPointData> TowerPoints;
    std::vector<ChestData> Chests;
    std::vector<CardData> Cards;
    std::vector<ItemData> Items;
    std::vector<SelectedCardData> SelectedCards;
    std::vector<TimedJobData> TimedJobs;
    std::vector<int> OpenedEnemys;
    PackData PackDat;
    std::vector<OwedRewardData> OwedRewards;
    // The game's time when the document was last uploaded; none in an older one. A device that takes the copy over
    // counts its times from no earlier.
    int WrittenEpochTime = 0;
    // Not a member of the stored form: what a newer build stored in it that this one doesn't read, which is written
    // back with it (see SaveFormat). Null for a document of this build.
    Engine::Json Beyond;
};

// The first record of a list whose key is the value, or none: FindRecord(save.Cards, &CardData::Id, id).
// Setters and loads move the records, so the pointer isn't for keeping.
template <class List, class Key, class Value>
auto* FindRecord(List& list, Key key, const Value& value) {
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return record.*key == value; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace VarnikTowerDefence
