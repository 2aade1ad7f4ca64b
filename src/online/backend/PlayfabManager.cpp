#include "online/backend/PlayfabManager.h"

#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Utility.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "online/backend/PlayfabFacebook.h"
#include "online/backend/TransactionManager.h"
#include "platform/Device.h"
#include "platform/Registry.h"
#include "platform/Replies.h"

namespace VarnikTowerDefence {

using Platform::BackendError;

namespace {

constexpr int MaxLoginTries = 5;
// Real seconds.
constexpr float SettleSeconds = 20, RecoverySeconds = 60;
// What the routines' own waits allow for the clock's rounding.
constexpr double WaitSlack = 1e-5;

}  // namespace

void PlayfabManager::OnCreated() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Scene::KeepAcrossLoads(Object());
}

void PlayfabManager::OnFrame() {
    // What an answer wrote into a locked save would be dropped by the reload, so answers wait for that.
    const SaveLoadManager& saves = *SaveLoadManager::Instance;
    if (mInitCalled && (!saves.IsSavingLocked() || saves.IsTakingOverCloudSave()))
        Platform::Get<Platform::Backend>().Poll();
    if (mAfterOwnLogin && !mIsLoggingIn && !mSettling) std::exchange(mAfterOwnLogin, {})();
}

void PlayfabManager::AfterOwnLogin(std::function<void()> then) {
    // A device that hasn't logged in itself would have no account to link back to if the join's answer were lost.
    if (mInitCalled && !(mIsAuthenticated && IsLoggedIn()) && !mIsLoggingIn &&
        !PlayfabFacebook::Instance().OwesLinkBack())
        LoginWithDeviceId();
    if (!mIsLoggingIn && !mSettling) return then();
    mAfterOwnLogin = std::move(then);
}

void PlayfabManager::Init() {
    if (!Platform::Has<Platform::Backend>() || std::exchange(mInitCalled, true)) return;
    TransactionManager::BeginRun();
    PlayfabFacebook::Instance().BeginRun();
    StopAllRoutines();
    StartRoutine(InitRoutine());
    StartRoutine(RecoveryRoutine());
}

bool PlayfabManager::IsLoggedIn() {
    return Platform::Has<Platform::Backend>() && Platform::Get<Platform::Backend>().IsLoggedIn();
}

bool PlayfabManager::IsReady() const {
    return IsLoggedIn() && mCatalogItemsFilled && mIsAuthenticated;
}

Routine PlayfabManager::InitRoutine() {
    mIsLoggingIn = false;
    mInitRotuine = true;
    PlayfabFacebook& social = PlayfabFacebook::Instance();
    while (!mIsAuthenticated) {
        // Frame by frame, so that a login sent meanwhile for the social login is followed up at once.
        const double due = Engine::Time::RealNow() + static_cast<float>(mLoginTries * mLoginTries * mLoginTries);
        do {
            co_await NextFrame();
        } while (!mIsAuthenticated && Engine::Time::RealNow() + WaitSlack < due);
        // One login at a time, and a link back that an earlier run owes before anything else.
        if (mIsLoggingIn || mIsAuthenticated || social.IsUnderWay()) continue;
        social.OwesLinkBack() ? social.LinkBack() : LoginWithDeviceId();
        mLoginTries = std::min(mLoginTries + 1, MaxLoginTries);
    }
    mLoginTries = 0;
    // The save and the wallet must be those of a scene that has started up and will stay.
    while (Platform::Replies::AreHeld() || SaveLoadManager::Instance->IsSavingLocked()) co_await NextFrame();
    OnSessionFirstLogin();
    co_await RealSeconds(SettleSeconds);
    mInitRotuine = false;
}

Routine PlayfabManager::RecoveryRoutine() {
    while (true) {
        // The refusal that ended the login may have gone to the app store, and not to HandleError.
        if (!(mIsAuthenticated && IsLoggedIn()) && !mInitRotuine && !mIsLoggingIn &&
            !PlayfabFacebook::Instance().IsUnderWay()) {
            Log::Info("Making recovery login...");
            LoginWithDeviceId();
        }
        co_await RealSeconds(RecoverySeconds);
    }
}

void PlayfabManager::LoginWithDeviceId() {
    Log::Info("Playfab: Logging in...");
    mIsLoggingIn = true;
    AndroidLoginRequest();
}

void PlayfabManager::LoginRequest(Platform::DeviceKind kind) {
    Platform::Get<Platform::Backend>().LoginWithDevice(
        kind, Utility::GetDeviceId(), Platform::Get<Platform::Device>().Model(),
        [this](const Platform::LoginResult& login) { OnLoginSuccess(login); },
        [this](const BackendError& error) { OnLoginFailure(error); });
}

void PlayfabManager::OnLoginSuccess(const Platform::LoginResult& login) {
    Log::Info("Playfab: Login success.");
    mIsNewPlayer = login.NewlyCreated;
    mPlayfabId = login.PlayerId;
    mIsLoggingIn = false;
    mIsAuthenticated = true;
    mSettling = mInitRotuine && !mFirstLoginDone;
    // A fresh install must not overwrite the account's copy before it has been looked at.
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    if (mInitRotuine && !mIsNewPlayer && saves.SaveData()->LoadCloudSave) saves.HoldCloudUpload(true);
    if (login.PlayerId == saves.SaveData()->Player.PlayfabId)
        TransactionManager::QueueIn(Platform::Get<Platform::Backend>().Ticket());
    // The backend has lost the account since this run's first login.
    if (!mInitRotuine && mIsNewPlayer) OpenAccount();
}

void PlayfabManager::OnLoginFailure(const BackendError& error) {
    HandleError(error, "Login failed.");
    mIsLoggingIn = false;
}

void PlayfabManager::OnSessionFirstLogin() {
    mFirstLoginDone = true;
    if (mIsNewPlayer) {
        OpenAccount();
        mSettling = false;
        return GetCatalogBundleItems();
    }
    if (!mPlayfabId.empty()) {
        SaveLoadManager& saves = *SaveLoadManager::Instance;
        const std::string& believed = saves.SaveData()->Player.PlayfabId;
        const bool moved = !believed.empty() && believed != mPlayfabId;
        if (moved) {
            // The device has come to this account since it made them: they are owed to the one that it was in.
            TransactionManager::OweToAccountsLeft();
            TransactionManager::ForgetPending();
            // Nor is its game this account's, whose copy is looked at before anything is written over it.
            saves.HoldCloudUpload(true);
            saves.SetCloudSaveFlag();
        }
        saves.SetPlayfabId(mPlayfabId);
        TransactionManager::QueueIn(Platform::Get<Platform::Backend>().Ticket());
        // What the queue owed leaves once a save holds it.
        if (moved) saves.ForceSave();
    }
    TransactionManager::SettleUnanswered([this] { ResumeAccount(); });
}

void PlayfabManager::OpenAccount() {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const bool hadAccount = !saves.SaveData()->Player.PlayfabId.empty();
    if (!mPlayfabId.empty()) {
        saves.SetPlayfabId(mPlayfabId);
        TransactionManager::QueueIn(Platform::Get<Platform::Backend>().Ticket());
    }
    mIsNewPlayer = false;
    // Nothing has been stored for the account, so it holds no copy to look for.
    saves.ResetCloudSaveFlag();
    hadAccount ? HandWalletOver() : GiveDefaultCurrencies();
}

void PlayfabManager::OnStayedInOwnAccount(bool newAccount) {
    if (!newAccount) return;
    mIsNewPlayer = true;
    // The first login's flow took it for an account that had been there before.
    if (mFirstLoginDone) OpenAccount();
}

// The wallet takes the account's balances whether or not its copy is still to be offered: it may be kept.
void PlayfabManager::ResumeAccount() {
    if (SaveLoadManager::Instance->SaveData()->LoadCloudSave) LoadCloudSaveProcedure();
    TransactionManager::ApplyOffline([this] {
        GetCurrenciesUntilRead([this] { GetCatalogBundleItems(); });
        mSettling = false;
    });
}

void PlayfabManager::GiveDefaultCurrencies() {
    const int gem = metaManager::current->getIntMeta("global:startGem"),
              copper = metaManager::current->getIntMeta("global:startCopper");
    if (gem > 0) CurrencyManager::Instance->IncreaseGem(gem, true);
    if (copper > 0) CurrencyManager::Instance->IncreaseCopper(copper, true);
}

// The save comes from another backend, and this one's empty balances would wipe the wallet at the next start.
void PlayfabManager::HandWalletOver() {
    TransactionManager::ForgetUnanswered();
    SaveLoadManager::Instance->ClearTransaction(CurrencyType::Gem);
    SaveLoadManager::Instance->ClearTransaction(CurrencyType::Copper);
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    if (wallet.Gem() > 0) CurrencyAdd(CurrencyType::Gem, wallet.Gem(), {}, true);
    if (wallet.Copper() > 0) CurrencyAdd(CurrencyType::Copper, wallet.Copper(), {}, true);
}

Platform::Backend::Failed PlayfabManager::Reporting(std::string errorTag) {
    return [this, errorTag = std::move(errorTag)](const BackendError& error) { HandleError(error, errorTag); };
}

void PlayfabManager::HandleError(const BackendError& error, const std::string& errorTag) {
    if (error.Code == BackendError::ServiceUnavailable) {
        if (!std::exchange(NoInternetOnce, true)) Log::Error("Playfab Error Code: " + error.CodeName());
        return;
    }
    const bool loginLost =
        error.Code == BackendError::NotAuthenticated || error.Code == BackendError::InvalidSessionTicket;
    if (loginLost && !mIsLoggingIn) mIsAuthenticated = false;
    Log::Error("Playfab Error Message: " + error.Message);
    Log::Error("Playfab Error Code: " + error.CodeName());
    Log::Error("Playfab Error Tag: " + errorTag);
}

void PlayfabManager::SendEvent(const std::string& name, const std::string& body, const std::string& detail) {
    if (IsLoggedIn()) Platform::Get<Platform::Backend>().WriteEvent(name, body, Reporting(name + ": " + detail));
}

void PlayfabManager::SendRewardedVideoEvent(RewardedVideoType rewardedVideoType) {
    SendEvent("rewarded_video", Json::Object().Set("VideoType", NameOf(rewardedVideoType)).Dump(),
              NameOf(rewardedVideoType));
}

void PlayfabManager::SendDailyDealEvent(const std::string& cardName, int gemPrice) {
    SendEvent("dailydeal_purchased", Json::Object().Set("CardName", cardName).Set("GemPrice", gemPrice).Dump(),
              cardName);
}

void PlayfabManager::SendStoreChestEvent(ChestType chestType, int gemPrice) {
    SendEvent("storechest_purchased",
              Json::Object().Set("ChestType", NameOf(chestType)).Set("GemPrice", gemPrice).Dump(), NameOf(chestType));
}

void PlayfabManager::SendStoreCopperEvent(int copperAmount, int gemPrice) {
    SendEvent("storecopper_purchased",
              Json::Object().Set("CopperAmount", copperAmount).Set("GemPrice", gemPrice).Dump(),
              std::to_string(copperAmount));
}

void PlayfabManager::SendItemEvent(ItemType itemType, int gemPrice) {
    SendEvent("item_used", Json::Object().Set("ItemType", NameOf(itemType)).Set("GemPrice", gemPrice).Dump(),
              std::to_string(gemPrice));
}

}  // namespace VarnikTowerDefence
