#pragma once

#include <map>

#include "data/Game.h"
#include "data/save/SaveFormat.h"

namespace VarnikTowerDefence {

class Map;
struct GlobalMeta;

// Owns the two save documents for the whole life of the program. Read them directly, and change them only through
// the setters, which mark them for the next write. Keep no pointer into a document: find records by their id.
class SaveLoadManager : public Component {
    using MainDocument = VarnikTowerDefence::SaveData;
    using DeviceDocument = VarnikTowerDefence::OfflineSaveData;

public:
    static inline Handle<SaveLoadManager> Instance;
    static constexpr int DefaultSessionLevel = 1, DefaultClassLevel = 1, DefaultStageIndex = 1, DefaultWaveIndex = 1;
    // These two are also the documents' preferences keys.
    static constexpr const char* SaveVersion = "Save_v1.2";
    static constexpr const char* OfflineSaveVersion = "OfflineSave_1.0";
    static constexpr const char* BuildVersion = "22.02.2018";
    static constexpr int SaveVersionId = 1;
    // 2010-01-01 00:00 UTC.
    static constexpr Time::Ticks EpochConstantDate = Platform::UnixEpochTicks + 1'262'304'000 * Time::TicksPerSecond;

    // None until the first load.
    MainDocument* SaveData() { return mSaveData ? &*mSaveData : nullptr; }
    DeviceDocument* OfflineSaveData() { return mOfflineSaveData ? &*mOfflineSaveData : nullptr; }

    // Loading and writing. A load drops whatever wasn't written.
    void TryLoad();
    void Load();
    void CreateDefaultSaveData();
    void CreateDefaultOfflineSaveData();
    // Writes if something has changed and writing isn't locked.
    void TrySave();
    void ForceSave() { TrySave(); }
    // Whether the save was written by a newer build. It plays on here, and what this build doesn't read of it is
    // written back with every write.
    bool IsFromNewerBuild() const {
        return mSaveData && (mSaveData->SaveVersionId > SaveVersionId || !mSaveData->Beyond.IsNull());
    }
    // Whether everything changed so far has been written, and the store took it.
    bool IsStored() const { return !mIsDirty; }
    // One TrySave at the end of this frame, however often it is asked for. A change of gems or copper asks by itself.
    void RequestSave();
    // Sets a further preferences key in the same flush as the next write, or deletes it if there is no value.
    void StoreWithNextSave(const std::string& key, std::optional<std::string> value);
    // Unconditional. False if the store refused.
    bool Save();
    // Resets the run, writes, and locks writing until the next load.
    void MakePrestige();
    bool IsSavingLocked() const { return mLockSaving; }

    // The cloud copy.
    static constexpr const char* InstallationMarkKey = "InstallationMark";
    // A copy whose writer's time runs behind this device's by no more keeps its times as they are: the backend counts
    // whole seconds, and its answer takes a while.
    static constexpr double CloudCopySlackSeconds = 60;
    // The preferences key of the version of the account's copy that this game was last in step with.
    static constexpr const char* CloudCopyVersionKey = "CloudCopyVersion";
    // `landed` once the backend has taken it. It is written only over the version of the copy that this game was last
    // in step with, if it knows one: the backend refuses it if another device has uploaded since.
    void SendSaveDataToPlayfab(std::function<void()> landed = {});
    // The copy of the account that the save is in, at that version, is this game's as it stands, or this game was
    // chosen over it: one that it uploaded, found as its own, or was offered. None forgets it.
    void SetCloudCopyVersion(std::optional<std::int64_t> version);
    // Whether this installation uploaded that copy: the game stays where it is, so there is nothing to offer.
    bool IsOwnCloudCopy(std::string_view text) const;
    static std::optional<MainDocument> GetSaveDataFromJson(std::string_view jsonStr);
    // Writes the copy at once. Until the next load, setters no longer reach it, and nothing is written or uploaded.
    // The seconds since it was uploaded are the backend's count, if it keeps one.
    void SetCloudSaveData(MainDocument data, std::optional<double> secondsSinceUpload = std::nullopt);
    bool IsTakingOverCloudSave() const { return mReplaced.has_value(); }
    // As SetGem or SetCopper, for a balance that the backend reported: the only change that a taken-over copy gets.
    void SetFetchedBalance(CurrencyType currency, int amount);
    void ResetCloudSaveFlag();
    // For a device that has moved to another account, whose copy is still to be looked at.
    void SetCloudSaveFlag() { Change().LoadCloudSave = true; }
    // Set while an account's copy may be unread, so that this save can't overwrite it. It lasts across loads; taking a
    // copy over and ResetCloudSaveFlag end it.
    void HoldCloudUpload(bool hold) { mHoldsCloudUpload = hold; }
    bool IsHoldingCloudUpload() const { return mHoldsCloudUpload; }
    // For an account whose copy this game can't read, and so won't take: nothing is uploaded over it in this run,
    // and the next start looks again. Taking a copy over and ResetCloudSaveFlag end it.
    void KeepCloudCopy(bool keep) { mKeepsCloudCopy = keep; }

    // Statistics.
    void LogSessionTime();
    void SetNewStatEvent(StatEventType eventType, ChestType chestType, TowerType towerType, int sessionSeconds);
    void SetNewStatEvent(StatEventType eventType, std::string info);

    // Tutorial flags.
    void SetBuildTowerTutorialCompleted() { Change().TutData.BuildTower = true; }
    void SetUpgradeTowerTutorialCompleted() { Change().TutData.UpgradeTower = true; }
    void SetSecondUpgradeTowerTutorialCompleted() { Change().TutData.SecondUpgradeTower = true; }
    void SetGoldStoleTutorialCompleted() { Change().TutData.GoldStole = true; }
    void SetPrestigeTutorialCompleted() { Change().TutData.Prestige = true; }
    void SetSwipeTutorialCompleted() { Change().TutData.Swipe = true; }
    void SetSecondTowerBuild() { Change().TutData.SecondTowerBuild = true; }
    void SetCardUpgrade() { Change().TutData.CardUpgrade = true; }
    void SetGotoVillageFirstTime() { Change().TutData.GotoVillageFirstTime = true; }
    void SetGlobalItemUIEntered() { Change().TutData.GlobalItemUI = true; }
    void SetGlobalCardUpgradeUIEntered() { Change().TutData.GlobalCardUpgradeUI = true; }
    void SetPrestigeInstructorEntered() { Change().TutData.PrestigeInstructor = true; }
    void SetAllTutorialsAsCompleted();

    // Progress.
    void SetCurrentQuestIndex(int index) { Change().CurrentQuestIndex = index; }
    void IncreaseOpenedChestCount();
    void SetGamePhase(GamePhase phase) { Change().PData.CurrentGamePhase = phase; }
    void SetBalloonFlied() { Change().HasBalloonFlied = true; }
    void SetCardsSelected() { Change().HasCardsSelected = true; }
    void ResetIsFirstRun() { Change().IsFirstRun = false; }
    void SetStageData(int stageIndex, int waveIndex, int totalWave);
    // False if it was known already.
    bool SetNewOpenedEnemy(int enemyId);

    // Balances.
    void SetGold(double goldAmount);
    void SetOrb(double orbAmount);
    void SetCopper(int copperAmount);
    void SetGem(int gemAmount);
    void StoreTransaction(TransactionType tType, int amount);
    void ClearTransaction(CurrencyType cType);

    // Rewards owed by a payer, one entry each. Setting one asks for a write at the end of the frame, which is also
    // that of its price. Pay them in the same step as the wallet rises.
    const OwedRewardData* OwedReward(std::string_view payer) const;
    void SetOwedReward(const std::string& payer, CurrencyType currency, double amount, int waves = 0);
    // Takes a part off; the entry goes when nothing is left of it.
    void PayOwedReward(std::string_view payer, double amount);
    void ClearOwedReward(std::string_view payer);

    // The field.
    void AddNewTower(int towerId, TowerType towerType, int level);
    void SetTowerLevel(int towerId, int level);
    // `lockStatus` is true for an unlocked spot.
    void SetTowerPoint(int pointId, bool lockStatus);
    void SetChest(int wave);
    void RemoveChest(int wave);
    // Written with the next change; it isn't one by itself.
    void SetPrestigeTowers(std::vector<TowerData> towers) { Device().PrestigeTowers = std::move(towers); }

    // Cards and items.
    void SetTowerClassLevel(TowerClassType classType, int classLevel);
    void SetDragonClassLevel(int level) { Change().CardClass.DragonClassLevel = level; }
    void SetSlasherClassLevel(int level) { Change().CardClass.SlasherClassLevel = level; }
    void TryAddNewCard(const std::string& cardId, bool defaultUnlocked);
    void SetUnlockCard(const std::string& cardId);
    void SetCardAmountAndLevel(const std::string& cardId, int amount, int level);
    void SetSelectedCards(const std::vector<std::string>& cardIds);
    void TryAddItem(const std::string& itemId, bool defaultUnlocked, int amount);
    void SetUnlockItem(const std::string& itemId);
    void SetItemTime(const std::string& itemId, int epocTime);
    void SetItemAmount(const std::string& itemId, int amount);
    void SetItemPreAmount(const std::string& itemId, int preAmount);
    void SetItemLevel(const std::string& itemId, int level);

    // Lands and buildings.
    void SetWorldMaps(const std::vector<Handle<Map>>& maps);
    void SetWorldMap(const Map* map);
    void SetMapObject(const MapObject* mapObject);
    void SetCraftingItem(int mapId, ItemType craftingItem);
    ItemType GetCraftingItem(int mapId);
    void SetMapPopupShowed(int mapId);
    void SetPrestigeHelpShowed(int mapId);
    void TryAddGlobalMeta(const GlobalMeta& globalMeta);
    void SetGlobalMeta(const GlobalMeta& globalMeta);

    // Timers and boosts.
    void SetTimedJob(TimedJobType jobType, int seconds);
    void SetDoubleBoostTime(DoubleBoostType type, int seconds) { Change().BoostDat.SetTime(type, seconds); }
    void SetOfflineTimeOnBoosts(int seconds) { Change().BoostDat.DecreaseTime(seconds); }
    void SetOfflineTimes(int goldBoost, int doubleAttack, int fastForward);
    void SetWatchVideoEpochTime(int seconds) { Change().RewardedGemVideo.WatchVideoEpochTime = seconds; }
    void SetLastOpenEpochTime(int seconds) { Change().RewardedGemVideo.LastOpenEpochTime = seconds; }
    void SetRewardedGemVideoWatchCount(int watchCount) { Change().RewardedGemVideo.WatchCount = watchCount; }

    // The store and the account.
    void SetDailyDealCards(std::vector<std::string> cardIds) { Change().DailyDeal.CardIds = std::move(cardIds); }
    void SetDailyDealPurchased(const std::string& cardId);
    void SetDailyDealPurchaseReset() { Change().DailyDeal.PurchasedCards.clear(); }
    void SetCurrentPacks(PackType pack1, PackType pack2);
    void SetPackPurchased(PackType pack);
    void SetPackExpired();
    void SetPlayfabId(std::string id) { Change().Player.PlayfabId = std::move(id); }
    void SetNotifOffered() { ChangeDevice().IsNotifOffered = true; }
    void SetUserRated() { ChangeDevice().HasRated = true; }
    void SetFacebookLink(bool linked) { ChangeDevice().IsFacebookLinked = linked; }

    void OnCreated() override;
    void OnAppPaused(bool paused) override;

    bool SaveActive = true;
    // Raised after the write that a pause makes.
    Event<> OnSessionPaused;

private:
    struct Documents {
        MainDocument Main;
        DeviceDocument Device;
    };

    // The documents that setters work on; Change and ChangeDevice also mark them dirty.
    MainDocument& Main() { return mReplaced ? mReplaced->Main : *mSaveData; }
    DeviceDocument& Device() { return mReplaced ? mReplaced->Device : *mOfflineSaveData; }
    MainDocument& Change();
    DeviceDocument& ChangeDevice();
    // The record, marked dirty if there is one.
    template <class Record>
    Record* Changing(Record* record) {
        mIsDirty |= record != nullptr;
        return record;
    }
    ItemData* ChangingItem(const std::string& itemId);
    MapData* ChangingMap(int mapId);

    std::optional<MainDocument> mSaveData;
    std::optional<DeviceDocument> mOfflineSaveData;
    SaveFormat::DeviceWriter mDeviceWriter;
    // What a cloud copy has replaced. The old battle writes into these until its scene goes.
    std::optional<Documents> mReplaced;
    std::map<std::string, std::optional<std::string>> mExtraKeys;
    // Made at the first upload, and kept in the preferences store: a new installation, or one that takes a copy over,
    // has a new one.
    std::string mInstallationMark;
    // And the account whose copy it is.
    std::optional<std::int64_t> mCloudCopyVersion;
    std::string mCloudCopyAccount;
    bool mIsDirty = false, mLockSaving = false, mIsSaveRequested = false, mHoldsCloudUpload = false,
         mKeepsCloudCopy = false;
    double mLastSavedSeconds = 0;
};

}  // namespace VarnikTowerDefence
