#pragma once

#include "data/Game.h"
#include "platform/Backend.h"

namespace VarnikTowerDefence {

struct SaveData;

// The game's one connection to the backend: login, the cloud copy of the save, gems and copper, the catalogue and
// player events. It lives across scene loads, and does nothing where there is no backend.
class PlayfabManager : public Component {
public:
    using Result = std::function<void(bool)>;

    static inline Handle<PlayfabManager> Instance;
    static constexpr const char *GemStr = "GM", *CopperStr = "KC";
    static constexpr const char *NullJsonStr = "{}", *CatalogVersionStr = "0.5", *SaveGameTitle = "SaveGame";

    // Only the first call of a run does anything.
    void Init();
    bool IsAuthenticated() const { return mIsAuthenticated; }
    // Logged in, with the catalogue read: the store may open.
    bool IsReady() const;
    // The game is now in an account that has its balances already, whatever the device's login found. Tells whether
    // that login had made a new account.
    bool OnJoinedOtherAccount() { return std::exchange(mIsNewPlayer, false); }
    // It stays in its own account after all, which gets what a new one gets if it was new.
    void OnStayedInOwnAccount(bool newAccount);
    void HandleError(const Platform::BackendError& error, const std::string& errorTag);
    // Runs `then` once the device's own login, and what the first one of a run asks of its account, have gone out.
    void AfterOwnLogin(std::function<void()> then);

    // An event that can't be sent is lost.
    void SendRewardedVideoEvent(RewardedVideoType rewardedVideoType);
    void SendDailyDealEvent(const std::string& cardName, int gemPrice);
    void SendStoreChestEvent(ChestType chestType, int gemPrice);
    void SendStoreCopperEvent(int copperAmount, int gemPrice);
    void SendItemEvent(ItemType itemType, int gemPrice);

    // Over that version of the account's copy only, if one is given. `landed` gets the version that it is, if the
    // backend tells. One refused because another device has uploaded since asks the player which game to keep.
    using Landed = std::function<void(std::optional<std::int64_t> version)>;
    void SetSaveGameData(const std::string& saveDataJsonStr, std::optional<std::int64_t> basedOn = std::nullopt,
                         Landed landed = {});
    void DeleteSaveGameData();
    void LoadCloudSaveProcedure();
    // `uploadedAt` is when the copy was uploaded, in Time::RealNow's seconds, if the backend said.
    void CloudSaveConfirmResult(bool result, const SaveData& saveData,
                                const std::vector<std::string>& grantedPurchases = {},
                                std::optional<double> uploadedAt = std::nullopt);

    // With `useTransaction`, a change that fails is queued in the save; without, it is one from that queue.
    void CurrencyAdd(CurrencyType currencyType, int amount, Result result, bool useTransaction);
    void CurrencySubtract(CurrencyType currencyType, int amount, Result result, bool useTransaction);
    // The backend's balances replace the wallet's, unless they are another account's than the wallet's, or a change
    // of them is in doubt: `onSynchCompleted` tells whether they did.
    void GetCurrencies(Result onSynchCompleted);
    // The same, made again a while after each read that fails or isn't taken, until one is. `then` follows the first
    // answer.
    void GetCurrenciesUntilRead(std::function<void()> then);
    // The device is in the account with that player id now: its balances are read, and once they are in the wallet,
    // `then` follows. Until then, what the wallet gains or spends goes to the account that it is leaving.
    void EnterAccount(std::string playerId, std::function<void()> then);
    static void FixGem(int gem);
    static void FixCopper(int copper);
    static void ResetCurrencies();

    void GetCatalogBundleItems();
    static void UpdateGemItem(const Platform::CatalogItem& catalogItem);
    static void UpdatePackItem(const Platform::CatalogItem& catalogItem);

    void AndroidLoginRequest() { LoginRequest(Platform::DeviceKind::Android); }
    void IosLoginRequest() { LoginRequest(Platform::DeviceKind::Ios); }
    void CustomLoginRequest() { LoginRequest(Platform::DeviceKind::Custom); }
    // A callback that hands an error to HandleError.
    Platform::Backend::Failed Reporting(std::string errorTag);

    void OnCreated() override;
    void OnFrame() override;

private:
    // Real seconds between reads whose answers were lost.
    static constexpr float RereadSeconds = 10;

    enum class Reading { Failed, NotTaken, Taken };

    static bool IsLoggedIn();
    static bool ChangesInDoubt();
    static void TakeBalances(const Platform::Balances& balances, bool entering);
    void ReadBalances(std::function<void(Reading)> done);
    Routine Enter(std::string playerId, std::function<void()> then);
    // An account is new only until its first write, so that write must be its opening balances.
    bool MayWrite() const { return IsLoggedIn() && !mIsNewPlayer; }
    Routine InitRoutine();
    Routine ReadCurrencies(std::function<void()> then);
    Routine ReadCatalogueLater();
    Routine RecoveryRoutine();
    void LoginWithDeviceId();
    void LoginRequest(Platform::DeviceKind kind);
    void OnLoginSuccess(const Platform::LoginResult& login);
    void OnLoginFailure(const Platform::BackendError& error);
    void OnSessionFirstLogin();
    void OpenAccount();
    void ResumeAccount();
    static void GiveDefaultCurrencies();
    void HandWalletOver();
    void SendEvent(const std::string& name, const std::string& body, const std::string& detail);
    void WriteCloudCopy(const std::string& text, std::optional<std::int64_t> basedOn, const char* doneLine,
                        const char* errorTag, Landed landed = {});
    void OfferCloudCopy(const Platform::StoredUserData& stored);
    void OnCloudCopyWrittenSince();
    void ChangeCurrency(TransactionType tType, int amount, Result result, bool useTransaction);

    bool mIsAuthenticated = false, mCatalogItemsFilled = false, mIsLoggingIn = false, mInitCalled = false;
    std::string mPlayfabId;
    bool mInitRotuine = false, mIsNewPlayer = false, mFirstLoginDone = false;
    // From the first login's answer until what it asks of its account has gone out.
    bool mSettling = false;
    // An upload was refused as another device's came since: from then until the account's copy has been read, and
    // then, if this game stays, until it has been uploaded again.
    bool mAskingForCopy = false, mUploadAfterAnswer = false;
    std::function<void()> mAfterOwnLogin;
    int mLoginTries = 0;
    bool NoInternetOnce = false;
};

}  // namespace VarnikTowerDefence
