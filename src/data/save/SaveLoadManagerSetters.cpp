/*
 * Applies the game's changes to the save held in memory, either the main document or the device's
 * own, and notes that something changed. Both documents share one flag, mIsDirty, which is raised
 * by Change(), ChangeDevice() or by hand. Lookups that may end in no change go through Main()
 * instead, so they don't raise the flag for nothing. Changes that can't wait also call
 * RequestSave(). Several records must be added before they can be set: the TryAdd and AddNew
 * methods create them, and the matching setters ignore or log an id they don't find.
 */
#include "data/balance/GlobalMetaController.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "online/AnalyticsManager.h"
#include "world/buildings/MapObject.h"
#include "world/lands/Map.h"

namespace VarnikTowerDefence {
namespace {

constexpr const char* NoWorkshop = "There is no ItemProduct Map Object";

// Returns whether the value was added, so a caller can raise the dirty flag or report a repeat.
// The search is linear and the order of adding is kept.
template <class Value>
bool AddOnce(std::vector<Value>& list, const Value& value) {
    if (std::ranges::find(list, value) != list.end()) return false;
    list.push_back(value);
    return true;
}

// Lowers nothing: a smaller or equal value leaves the maximum as it is, and so does NaN, since
// comparing with it is false. With a maximum of 12, a value of 9 keeps 12 and a value of 15 makes
// it 15.
template <class Maximum, class Value>
void RaiseTo(Maximum& maximum, Value value) {
    if (value > maximum) maximum = value;
}

// The type serves as the key within a land. The pointer leads into land.MapObjects, so it must not
// be kept across anything that adds or removes buildings there.
MapObjectData* FindBuilding(MapData& land, MapObjectType type) {
    return FindRecord(land.MapObjects, &MapObjectData::MapObjectT, type);
}

}  // namespace

// Raises the flag before the caller has written anything, and does so even if the new value equals
// the old one. Use Main() for reading, or where the edit may not happen.
SaveData& SaveLoadManager::Change() {
    mIsDirty = true;
    return Main();
}

// Raises the same flag as Change(), so a setter that has already called Change() can go on with
// plain Device().
OfflineSaveData& SaveLoadManager::ChangeDevice() {
    mIsDirty = true;
    return Device();
}

void SaveLoadManager::SetAllTutorialsAsCompleted() {
    Change().TutData = {true, true, true, true, true, true, true, true, true, true, true, true};
}

void SaveLoadManager::IncreaseOpenedChestCount() {
    ++Change().OpenedChestCount;
}

// Stores the current position as given, which may go backwards, while the maxima only rise. The
// main save and the device each keep their own pair of maxima.
void SaveLoadManager::SetStageData(int stageIndex, int waveIndex, int totalWave) {
    StageData& stage = Change().StageDat;
    stage.StageIndex = stageIndex;
    stage.WaveIndex = waveIndex;
    RaiseTo(stage.MaxStage, stageIndex);
    RaiseTo(stage.MaxWave, totalWave);

    StatisticsData& statistics = Device().StatData;
    // Written out rather than left to RaiseTo, because analytics must hear of the rise itself.
    // With a device maximum of 7, reaching stage 5 again reports nothing, while stage 8 is stored
    // and reported once.
    if (stageIndex > statistics.MaxStage) {
        statistics.MaxStage = stageIndex;
        if (AnalyticsManager::Current) AnalyticsManager::Current->onMaxStage(stageIndex);
    }
    RaiseTo(statistics.MaxWave, totalWave);
}

// Returns true the first time an enemy is met. A known enemy leaves the dirty flag as it was.
bool SaveLoadManager::SetNewOpenedEnemy(int enemyId) {
    const bool isNew = AddOnce(Main().OpenedEnemys, enemyId);
    mIsDirty |= isNew;
    return isNew;
}

// The amount replaces the old balance and isn't added to it. The device's maximum follows only
// upwards, so spending doesn't lower it.
void SaveLoadManager::SetGold(double goldAmount) {
    Change().CurData.Gold = goldAmount;
    RaiseTo(Device().StatData.MaxGold, goldAmount);
}

void SaveLoadManager::SetOrb(double orbAmount) {
    Change().CurData.Orb = orbAmount;
    RaiseTo(Device().StatData.MaxOrb, orbAmount);
}

// The backend learns of these two at once, so a crash before the next write would keep the charge and lose the goods.
void SaveLoadManager::SetCopper(int copperAmount) {
    Change().CurData.Copper = copperAmount;
    RaiseTo(Device().StatData.MaxCopper, copperAmount);
    RequestSave();
}

void SaveLoadManager::SetGem(int gemAmount) {
    Change().CurData.Gem = gemAmount;
    RaiseTo(Device().StatData.MaxGem, gemAmount);
    RequestSave();
}

// Keeps one running net amount for each currency rather than a list of transactions: adding 50
// gems and then subtracting 20 leaves 30 pending. ClearTransaction resets it.
void SaveLoadManager::StoreTransaction(TransactionType tType, int amount) {
    // Bound by reference, so the assignments below write into the save. The names follow the order
    // in which the fields are declared, so swapping those fields would swap gems and copper here.
    auto& [gems, copper] = Change().OfflineCurrency;
    if (tType == TransactionType::AddGem) gems = SaturatingAdd(gems, amount);
    if (tType == TransactionType::SubtractGem) gems = SaturatingSubtract(gems, amount);
    if (tType == TransactionType::AddCopper) copper = SaturatingAdd(copper, amount);
    if (tType == TransactionType::SubtractCopper) copper = SaturatingSubtract(copper, amount);
}

// Drops the whole pending net of one currency and leaves the other's alone.
void SaveLoadManager::ClearTransaction(CurrencyType cType) {
    OfflineCurrencyData& pending = Change().OfflineCurrency;
    if (cType == CurrencyType::Gem) pending.GemAmount = 0;
    if (cType == CurrencyType::Copper) pending.CopperAmount = 0;
}

// Reads from mReplaced while it is set, and otherwise from mSaveData. The result is null if
// nothing is owed, and points into the list, so it must not outlive the next change to the owed
// rewards.
const OwedRewardData* SaveLoadManager::OwedReward(std::string_view payer) const {
    const MainDocument& save = mReplaced ? mReplaced->Main : *mSaveData;
    const auto found = std::ranges::find(save.OwedRewards, payer, &OwedRewardData::Payer);
    return found == save.OwedRewards.end() ? nullptr : &*found;
}

// Holds one entry for each payer and overwrites it: owing 100 and then setting 40 leaves 40, not
// 140. PayOwedReward is the way to take a share off.
void SaveLoadManager::SetOwedReward(const std::string& payer, CurrencyType currency, double amount, int waves) {
    // Written as a negation so that NaN also ends up here, along with zero and negative amounts.
    // All of these mean that nothing is owed, so the entry goes.
    if (!(amount > 0)) return ClearOwedReward(payer);
    std::vector<OwedRewardData>& owed = Change().OwedRewards;
    OwedRewardData* entry = FindRecord(owed, &OwedRewardData::Payer, payer);
    // The pointer is taken after the list has grown, since growing may move the entries.
    if (!entry) entry = &owed.emplace_back();
    *entry = {payer, currency, amount, waves};
    RequestSave();
}

// Takes one paid share off the debt and does nothing for an unknown payer. The entry goes once the
// rest is no more than a billionth of the share. Owing 0.3 and paying 0.1 three times leaves about
// -0.00000000000000003 in doubles, which an exact test for zero would miss. Paying more than is
// owed also removes the entry.
void SaveLoadManager::PayOwedReward(std::string_view payer, double amount) {
    std::vector<OwedRewardData>& owed = Main().OwedRewards;
    const auto found = std::ranges::find(owed, payer, &OwedRewardData::Payer);
    if (found == owed.end()) return;
    mIsDirty = true;
    found->Amount -= amount;
    // Adding up the shares of coins may leave a crumb.
    if (found->Amount <= amount * 1e-9) owed.erase(found);
}

// Removes what it finds without asking for a write, and raises the flag only if an entry was
// there.
void SaveLoadManager::ClearOwedReward(std::string_view payer) {
    std::vector<OwedRewardData>& owed = Main().OwedRewards;
    const auto removed = std::erase_if(owed, [&](const OwedRewardData& entry) { return entry.Payer == payer; });
    mIsDirty |= removed > 0;
}

// A tower whose id is already there keeps its type and level, so calling this again is harmless to
// progress.
void SaveLoadManager::AddNewTower(int towerId, TowerType towerType, int level) {
    if (!FindRecord(Main().Towers, &TowerData::Id, towerId)) Change().Towers.push_back({towerId, towerType, level});
}

void SaveLoadManager::SetTowerLevel(int towerId, int level) {
    TowerData* tower = Changing(FindRecord(Main().Towers, &TowerData::Id, towerId));
    if (!tower) return Log::Error(fmt::format("Tower not found: {}", towerId));
    tower->Level = level;
}

// Creates the record if the spot has none, unlike SetTowerLevel, which needs AddNewTower first.
void SaveLoadManager::SetTowerPoint(int pointId, bool lockStatus) {
    std::vector<TowerPointData>& spots = Change().TowerPoints;
    if (TowerPointData* spot = FindRecord(spots, &TowerPointData::Id, pointId))
        spot->Unlocked = lockStatus;
    else
        spots.push_back({pointId, lockStatus});
}

// One record a chest on the field: the last boss leaves one at the same wave each time it falls.
void SaveLoadManager::SetChest(int wave) {
    Change().Chests.push_back({wave});
}

// Takes away one record, not all of that wave: with two chests of wave 40, one call leaves one. If
// none matches, the list stays as it is.
void SaveLoadManager::RemoveChest(int wave) {
    std::vector<ChestData>& chests = Change().Chests;
    if (const auto found = std::ranges::find(chests, wave, &ChestData::Wave); found != chests.end())
        chests.erase(found);
}

void SaveLoadManager::SetTowerClassLevel(TowerClassType classType, int classLevel) {
    CardClassData& levels = Change().CardClass;
    if (classType == TowerClassType::Ranger) levels.RangerClassLevel = classLevel;
    if (classType == TowerClassType::Support) levels.SupportClassLevel = classLevel;
    if (classType == TowerClassType::Heavy) levels.HeavyClassLevel = classLevel;
}

// Level 1 is also the lowest that the repair of a save accepts for a card. A card that is already
// there keeps its lock, amount and level.
void SaveLoadManager::TryAddNewCard(const std::string& cardId, bool defaultUnlocked) {
    if (!FindRecord(Main().Cards, &CardData::Id, cardId))
        Change().Cards.push_back({.Id = cardId, .Unlocked = defaultUnlocked, .Level = 1});
}

void SaveLoadManager::SetUnlockCard(const std::string& cardId) {
    if (CardData* card = Changing(FindRecord(Main().Cards, &CardData::Id, cardId))) card->Unlocked = true;
}

// Sets both values outright. An unknown card is passed over without a log entry.
void SaveLoadManager::SetCardAmountAndLevel(const std::string& cardId, int amount, int level) {
    if (CardData* card = Changing(FindRecord(Main().Cards, &CardData::Id, cardId))) {
        card->Amount = amount;
        card->Level = level;
    }
}

// Replaces the whole selection and keeps the given order. An empty list clears it.
void SaveLoadManager::SetSelectedCards(const std::vector<std::string>& cardIds) {
    std::vector<SelectedCardData>& selected = Change().SelectedCards;
    selected.clear();
    for (const std::string& id : cardIds) selected.push_back({id});
}

void SaveLoadManager::TryAddItem(const std::string& itemId, bool defaultUnlocked, int amount) {
    if (!FindRecord(Main().Items, &ItemData::Id, itemId))
        Change().Items.push_back({.Id = itemId, .Unlocked = defaultUnlocked, .Level = 1, .Amount = amount});
}

// The common lookup of the item setters, null for an unknown id. TryAddItem can move the items, so
// use the pointer at once.
ItemData* SaveLoadManager::ChangingItem(const std::string& itemId) {
    return Changing(FindRecord(Main().Items, &ItemData::Id, itemId));
}

void SaveLoadManager::SetUnlockItem(const std::string& itemId) {
    if (ItemData* item = ChangingItem(itemId)) item->Unlocked = true;
}

void SaveLoadManager::SetItemTime(const std::string& itemId, int epocTime) {
    ItemData* item = ChangingItem(itemId);
    if (!item) return Log::Error("Can't find item: " + itemId);
    item->EpochTime = epocTime;
}

void SaveLoadManager::SetItemAmount(const std::string& itemId, int amount) {
    if (ItemData* item = ChangingItem(itemId)) item->Amount = amount;
}

void SaveLoadManager::SetItemPreAmount(const std::string& itemId, int preAmount) {
    if (ItemData* item = ChangingItem(itemId)) item->PreAmount = preAmount;
}

void SaveLoadManager::SetItemLevel(const std::string& itemId, int level) {
    if (ItemData* item = ChangingItem(itemId)) item->Level = level;
}

// Rebuilds the saved world from the live maps, carrying over from the old records what the maps
// can't supply. A saved land that isn't among the given maps is dropped.
void SaveLoadManager::SetWorldMaps(const std::vector<Handle<Map>>& maps) {
    WorldData& world = Change().World;
    world.Inited = true;
    // Empties the list before the loop, because SetWorldMap appends without looking for the same
    // id. The old records stay at hand for the lookup below.
    std::vector<MapData> before = std::exchange(world.Maps, {});
    for (const Map* map : maps) {
        SetWorldMap(map);
        // Only the save knows what a workshop is making.
        MapData* old = FindRecord(before, &MapData::Id, map->MapId);
        // The last land is the one SetWorldMap has just appended. A land or building that wasn't
        // in the old save has nothing to carry over.
        for (MapObjectData& building : world.Maps.back().MapObjects)
            if (const MapObjectData* was = old ? FindBuilding(*old, building.MapObjectT) : nullptr)
                building.CraftingItem = was->CraftingItem;
    }
}

// Adds a land and doesn't replace one, so the caller must see to it that the id isn't in the list
// yet, as SetWorldMaps does by emptying it.
void SaveLoadManager::SetWorldMap(const Map* map) {
    MapData land{map->MapId, map->MapMode(), {}, map->IsPopupShowed(), map->IsPrestigeHelpShowed()};
    for (const MapObject* building : map->MapObjects) land.MapObjects.emplace_back().SetData(building);
    Change().World.Maps.push_back(std::move(land));
}

// Refreshes a building that is already saved, found by its land's id and then by its type. It
// creates neither, so the world must have been stored first.
void SaveLoadManager::SetMapObject(const MapObject* mapObject) {
    MapData* land = FindRecord(Main().World.Maps, &MapData::Id, mapObject->MapID());
    if (!land) return Log::Error(fmt::format("Can't find map, this shouldn't happen!: MapID: {}", mapObject->MapID()));
    const MapObjectType type = mapObject->CurrentMapObjectType;
    MapObjectData* building = Changing(FindBuilding(*land, type));
    if (!building) return Log::Error("Can't find mapobject, this shouldn't happen!: ID: " + NameOf(type));
    building->SetData(mapObject);
}

void SaveLoadManager::SetCraftingItem(int mapId, ItemType craftingItem) {
    MapData* land = FindRecord(Main().World.Maps, &MapData::Id, mapId);
    if (!land) return Log::Error(fmt::format("There is no Mat with {} map Id", mapId));
    MapObjectData* workshop = Changing(FindBuilding(*land, MapObjectType::ItemProduct));
    if (!workshop) return Log::Error(NoWorkshop);
    workshop->CraftingItem = craftingItem;
}

// A land that isn't saved yet gives None quietly, but a saved land without a workshop is logged.
ItemType SaveLoadManager::GetCraftingItem(int mapId) {
    MapData* land = FindRecord(Main().World.Maps, &MapData::Id, mapId);
    if (!land) return ItemType::None;
    if (const MapObjectData* workshop = FindBuilding(*land, MapObjectType::ItemProduct)) return workshop->CraftingItem;
    Log::Error(NoWorkshop);
    return ItemType::None;
}

// Logs a missing land here, so that its callers can simply skip the null.
MapData* SaveLoadManager::ChangingMap(int mapId) {
    MapData* land = Changing(FindRecord(Main().World.Maps, &MapData::Id, mapId));
    if (!land) Log::Error(fmt::format("Can't find map with id: {}", mapId));
    return land;
}

void SaveLoadManager::SetMapPopupShowed(int mapId) {
    if (MapData* land = ChangingMap(mapId)) land->IsPopupShowed = true;
}

void SaveLoadManager::SetPrestigeHelpShowed(int mapId) {
    if (MapData* land = ChangingMap(mapId)) land->IsPrestigeHelpShowed = true;
}

void SaveLoadManager::TryAddGlobalMeta(const GlobalMeta& globalMeta) {
    if (!FindRecord(Main().GlobalMetas, &GlobalMetaData::MetaType, globalMeta.MetaType))
        Change().GlobalMetas.push_back({globalMeta.MetaType, globalMeta.Level});
}

// Needs the record that TryAddGlobalMeta creates. A missing one is logged and not added.
void SaveLoadManager::SetGlobalMeta(const GlobalMeta& globalMeta) {
    GlobalMetaData* upgrade = Changing(FindRecord(Main().GlobalMetas, &GlobalMetaData::MetaType, globalMeta.MetaType));
    if (!upgrade) return Log::Error("Can't save, can't find global meta: " + NameOf(globalMeta.MetaType));
    upgrade->Level = globalMeta.Level;
}

// Stores the moment the job ends rather than its length. Starting a job again overwrites its end,
// so each type has one record.
void SaveLoadManager::SetTimedJob(TimedJobType jobType, int seconds) {
    std::vector<TimedJobData>& jobs = Change().TimedJobs;
    const int end = TimeManager::CalculateFutureEpochTime(seconds);
    if (TimedJobData* job = FindRecord(jobs, &TimedJobData::JobType, jobType))
        job->EpochTime = end;
    else
        jobs.push_back({jobType, end});
}

void SaveLoadManager::SetOfflineTimes(int goldBoost, int doubleAttack, int fastForward) {
    ChangeDevice().OfflineTime.SetTimes(goldBoost, doubleAttack, fastForward);
}

// Moves a card that was bought before to the end: buying a again turns a, b into b, a. The work is
// done on a copy, so cardId stays valid even if it refers to a string in the saved list.
void SaveLoadManager::SetDailyDealPurchased(const std::string& cardId) {
    std::vector<std::string> purchased = Main().DailyDeal.PurchasedCards;
    std::erase(purchased, cardId);
    purchased.push_back(cardId);
    Change().DailyDeal.PurchasedCards = std::move(purchased);
}

void SaveLoadManager::SetCurrentPacks(PackType pack1, PackType pack2) {
    PackData& packs = Change().PackDat;
    packs.CurrentPack1 = pack1;
    packs.CurrentPack2 = pack2;
    packs.IsPackActive = true;
}

// A repeated purchase is logged and leaves the save untouched.
void SaveLoadManager::SetPackPurchased(PackType pack) {
    if (AddOnce(Main().PackDat.PurchasedPacks, pack))
        mIsDirty = true;
    else
        Log::Error("Can't add item, already added: " + NameOf(pack));
}

// Closes the current offer by noting both packs as expired and emptying their slots. A pack that
// sits in both slots, or has expired before, is listed once.
void SaveLoadManager::SetPackExpired() {
    PackData& packs = Change().PackDat;
    for (PackType* current : {&packs.CurrentPack1, &packs.CurrentPack2}) {
        // The slot must be read before it is cleared below. An empty slot isn't listed.
        if (*current != PackType::none) AddOnce(packs.ExpiredPacks, *current);
        *current = PackType::none;
    }
    packs.IsPackActive = false;
}

}  // namespace VarnikTowerDefence
