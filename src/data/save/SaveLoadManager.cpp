#include "data/save/SaveLoadManager.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveFormat.h"
#include "data/time/GameClock.h"
#include "data/time/OfflineManager.h"
#include "data/time/TimeManager.h"
#include "engine/data/Record.h"
#include "online/backend/PlayfabManager.h"
#include "online/purchases/Purchaser.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "towers/field/CollectableGoldManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

struct CloudCopyVersion {
    std::string Player;
    std::int64_t Version = 0;
};
BOOST_DESCRIBE_STRUCT(CloudCopyVersion, (), (Player, Version))

// Nothing for an absent document. One that can't be read is kept aside under a key of its own, from the next write
// on, as a damaged file is under a name of its own.
template <class Reader>
auto ReadStored(const char* key, Reader read, std::map<std::string, std::optional<std::string>>& aside)
    -> decltype(read("")) {
    const Platform::Preferences& store = Platform::Get<Platform::Preferences>();
    const std::string text = store.Get(key);
    if (text.empty()) return std::nullopt;
    auto document = read(text);
    if (document) return document;
    std::string asideKey;
    for (int number = 1; asideKey.empty() || (store.Has(asideKey) && store.Get(asideKey) != text); ++number)
        asideKey = fmt::format("{}.damaged-{}", key, number);
    aside[asideKey] = text;
    Log::Error(fmt::format("ERROR: Can't de-serialize json str, {}. It is kept aside as {}", text, asideKey));
    return document;
}

}  // namespace

void SaveLoadManager::OnCreated() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Scene::KeepAcrossLoads(Object());
}

void SaveLoadManager::OnAppPaused(bool paused) {
    if (!paused || !mSaveData || !mOfflineSaveData) return;
    // Between a reload and its start-up there are no items to ask.
    if (OfflineManager::Instance && metaManager::current->IsReady()) OfflineManager::SaveOfflineMinutes();
    if (StageController::Instance) LogSessionTime();
    if (CollectableGoldManager::Instance) CollectableGoldManager::Instance->OweTheCoinsOnTheField();
    TrySave();
    OnSessionPaused.Raise();
}

void SaveLoadManager::TryLoad() {
    SaveActive = true;
    Load();
    if (!mSaveData) CreateDefaultSaveData();
    if (!mOfflineSaveData) CreateDefaultOfflineSaveData();
    mLockSaving = false;
    // A damaged document is kept aside by the first write.
    mIsDirty = !mExtraKeys.empty();
}

void SaveLoadManager::Load() {
    mReplaced.reset();
    mExtraKeys.clear();
    mDeviceWriter = {};
    mInstallationMark = Platform::Get<Platform::Preferences>().Get(InstallationMarkKey);
    const auto version =
        Record::Read<CloudCopyVersion>(Platform::Get<Platform::Preferences>().Get(CloudCopyVersionKey));
    mCloudCopyVersion = version ? std::optional(version->Version) : std::nullopt;
    mCloudCopyAccount = version ? version->Player : "";
    mSaveData = ReadStored(SaveVersion, SaveFormat::ReadMain, mExtraKeys);
    // The game starts anew, as after a damaged file: the account's copy, which this installation may have uploaded,
    // is another game now, to be offered.
    if (!mExtraKeys.empty()) {
        mInstallationMark.clear();
        mExtraKeys[InstallationMarkKey] = std::nullopt;
    }
    mOfflineSaveData = ReadStored(OfflineSaveVersion, SaveFormat::ReadDevice, mExtraKeys);
}

void SaveLoadManager::CreateDefaultSaveData() {
    mSaveData.emplace().ResetToDefaults();
}

void SaveLoadManager::CreateDefaultOfflineSaveData() {
    mOfflineSaveData.emplace().ResetToDefaults();
    mDeviceWriter = {};
}

void SaveLoadManager::TrySave() {
    if (!SaveActive || !mIsDirty || mLockSaving || mReplaced || !mSaveData || !mOfflineSaveData) return;
    mIsDirty = !Save();
}

void SaveLoadManager::RequestSave() {
    if (std::exchange(mIsSaveRequested, true)) return;
    Scene::AtEndOfFrame(this, [this] {
        mIsSaveRequested = false;
        TrySave();
    });
}

void SaveLoadManager::StoreWithNextSave(const std::string& key, std::optional<std::string> value) {
    if (mReplaced) return;
    mExtraKeys[key] = std::move(value);
    mIsDirty = true;
}

bool SaveLoadManager::Save() {
    const Platform::Clock& clock = Platform::Get<Platform::Clock>();
    Platform::Preferences& store = Platform::Get<Platform::Preferences>();
    const double start = clock.Seconds();

    // It records what an absence needs in the device's document, so it goes first.
    if (OfflineManager::Instance) OfflineManager::Instance->RenewTimeWhilePlaying();
    store.Set(SaveVersion, SaveFormat::Write(*mSaveData));
    store.Set(OfflineSaveVersion, mDeviceWriter.Write(*mOfflineSaveData));
    for (const auto& [key, value] : std::exchange(mExtraKeys, {})) {
        if (value)
            store.Set(key, *value);
        else
            store.Delete(key);
    }
    if (!store.Flush()) return false;

    Log::Info(fmt::format("Game saved: {:.4f}", clock.Seconds() - start));
    return true;
}

void SaveLoadManager::MakePrestige() {
    SetNewStatEvent(StatEventType::Prestige, "");
    StatisticsData& statistics = Device().StatData;
    const int wave = StageController::Instance->TotalLevel();
    ++statistics.PrestigeCount;
    statistics.LastPrestigeWaveDiff = statistics.LastPrestigeWave == 0 ? 0 : wave - statistics.LastPrestigeWave;
    statistics.LastPrestigeWave = wave;

    Change().HasMadePrestige = true;
    Main().ResetToPrestigeDefaults();
    TrySave();
    mLockSaving = true;
}

void SaveLoadManager::LogSessionTime() {
    const double now = Time::RealNow();
    const int seconds = SaturatingInt(now - std::exchange(mLastSavedSeconds, now));
    ++Device().StatData.SessionCount;
    SetNewStatEvent(StatEventType::Session, ChestType::Wood, TowerType::arrow, seconds);
}

void SaveLoadManager::SetNewStatEvent(StatEventType eventType, ChestType chestType, TowerType towerType,
                                      int sessionSeconds) {
    ChangeDevice().StatData.AddEvent(eventType, chestType, towerType, StageController::Instance->TotalLevel(),
                                     sessionSeconds, "");
}

void SaveLoadManager::SetNewStatEvent(StatEventType eventType, std::string info) {
    ChangeDevice().StatData.AddEvent(eventType, ChestType::Wood, TowerType::arrow,
                                     StageController::Instance->TotalLevel(), 0, std::move(info));
}

void SaveLoadManager::SendSaveDataToPlayfab(std::function<void()> landed) {
    if (!mSaveData || mReplaced || mHoldsCloudUpload || mKeepsCloudCopy || !PlayfabManager::Instance) return;
    // Requests leave after their frame's write, so the mark is stored before a copy carries it.
    if (mInstallationMark.empty()) {
        mInstallationMark = Platform::Files::NewSecret();
        StoreWithNextSave(InstallationMarkKey, mInstallationMark);
        RequestSave();
    }
    const std::vector<std::string> granted =
        Purchaser::Instance ? Purchaser::Instance->GrantedIds() : std::vector<std::string>{};
    mSaveData->WrittenEpochTime = TimeManager::CalculateFutureEpochTime(0);
    std::function<void()> paid = Purchaser::Instance ? Purchaser::Instance->CopyUploading() : nullptr;
    // With no version known of this account's copy, the upload is made from nothing written: it is refused if any
    // device has written there, this one too if its answer was lost, and the copy is then read before anything is
    // written over it.
    const bool known = mCloudCopyVersion && mCloudCopyAccount == mSaveData->Player.PlayfabId;
    PlayfabManager::Instance->SetSaveGameData(
        SaveFormat::WriteCloudCopy(*mSaveData, mInstallationMark, granted), known ? *mCloudCopyVersion : 0,
        [this, paid = std::move(paid), landed = std::move(landed)](std::optional<std::int64_t> version) {
            if (version) SetCloudCopyVersion(version);
            if (paid) paid();
            if (landed) landed();
        });
}

// Written with the next save, whenever that comes: a copy in step with a version that is lost to a kill is only read
// again, and found as this game's own, at the next upload.
void SaveLoadManager::SetCloudCopyVersion(std::optional<std::int64_t> version) {
    if (!mSaveData || mReplaced) return;
    mCloudCopyVersion = version;
    mCloudCopyAccount = mSaveData->Player.PlayfabId;
    mExtraKeys[CloudCopyVersionKey] =
        version ? std::optional(Record::Write(CloudCopyVersion{mCloudCopyAccount, *version})) : std::nullopt;
}

bool SaveLoadManager::IsOwnCloudCopy(std::string_view text) const {
    return !mInstallationMark.empty() && SaveFormat::InstallationMarkOf(text) == mInstallationMark;
}

std::optional<SaveData> SaveLoadManager::GetSaveDataFromJson(std::string_view jsonStr) {
    auto copy = SaveFormat::ReadMain(jsonStr);
    if (!copy) Log::Error("Error in de-serializing cloud save data!");
    return copy;
}

void SaveLoadManager::SetCloudSaveData(MainDocument data, std::optional<double> secondsSinceUpload) {
    if (!mReplaced) mReplaced = {*mSaveData, *mOfflineSaveData};
    // Its times are counted in the game's time of the device that wrote it. That may run ahead of this one's, which
    // then moves on to it. Or behind: this device can't tell a copy uploaded long ago, whose timers have rightly run
    // down, from one of a device whose time runs behind, but the backend knows how long ago it came. Beyond that, the
    // copy's times are moved on into this device's time.
    if (data.WrittenEpochTime != 0 && secondsSinceUpload) {
        const double behind =
            -static_cast<double>(TimeManager::CalculateSecondsAhead(data.WrittenEpochTime)) - *secondsSinceUpload;
        if (behind > CloudCopySlackSeconds) data.MoveTimesOn(SaturatingInt(behind));
    }
    if (data.WrittenEpochTime != 0) GameClock::MoveOn(TimeManager::CalculateSecondsAhead(data.WrittenEpochTime));
    mOfflineSaveData->ResetToCloudSaveDefaults();
    mDeviceWriter = {};
    mSaveData = std::move(data);
    mSaveData->LoadCloudSave = false;
    // What the other device queued may have reached the backend since, and the balances come from there anyway. So
    // may the gems and copper that it owed.
    mSaveData->OfflineCurrency = {};
    std::erase_if(mSaveData->OwedRewards, [](const OwedRewardData& owed) {
        return owed.Currency == CurrencyType::Gem || owed.Currency == CurrencyType::Copper;
    });
    mHoldsCloudUpload = mKeepsCloudCopy = false;
    mExtraKeys[CoreGameController::PendingOrbsKey] = std::nullopt;
    mExtraKeys[MapManager::PendingConquestKey] = std::nullopt;
    // This installation's copy in the account that it came from is another game from now on, to be offered if it
    // goes back there. The next upload makes a new mark.
    mInstallationMark.clear();
    mExtraKeys[InstallationMarkKey] = std::nullopt;
    Save();
}

void SaveLoadManager::SetFetchedBalance(CurrencyType currency, int amount) {
    const bool gems = currency == CurrencyType::Gem;
    if (!mReplaced) return gems ? SetGem(amount) : SetCopper(amount);
    (gems ? mSaveData->CurData.Gem : mSaveData->CurData.Copper) = amount;
    Save();
}

void SaveLoadManager::ResetCloudSaveFlag() {
    Change().LoadCloudSave = false;
    mHoldsCloudUpload = mKeepsCloudCopy = false;
}

}  // namespace VarnikTowerDefence
