#include "online/backend/PlayfabFacebook.h"

#include "data/save/SaveLoadManager.h"
#include "data/util/Utility.h"
#include "engine/data/Json.h"
#include "hud/dialogs/ConfirmationPopup.h"
#include "hud/dialogs/ErrorPopup.h"
#include "online/backend/PlayfabManager.h"
#include "online/backend/TransactionManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

using Platform::Backend, Platform::BackendError, Platform::Device, Platform::DeviceKind, Platform::Get,
    Platform::LoginResult, Platform::SocialLogin, Platform::SocialLoginResult;

PlayfabFacebook& PlayfabFacebook::Instance() {
    static PlayfabFacebook instance;
    return instance;
}

void PlayfabFacebook::BeginRun() {
    const auto stored = Engine::Json::Parse(Get<Platform::Preferences>().Get(LinkBackKey));
    mOwed.reset();
    if (stored && stored->IsObject() && !(*stored)["Ticket"].Text().empty())
        mOwed = {(*stored)["Ticket"].Text(), (*stored)["LoadCloudSave"].AsBool().value_or(true)};
    mBeforeJoining.reset();
    mUnderWay = false;
}

void PlayfabFacebook::LoginWithFacebookProcedure() {
    if (std::exchange(mUnderWay, true)) return Log::Info("The social login is under way already.");
    Log::Info("Logging into Facebook...");
    if (!Get<SocialLogin>().AccessToken().empty()) return FacebookPlayfabLoginRequest();
    Log::Info("Not logged in, logging in to Facebook...");
    Get<SocialLogin>().LogIn([this](const SocialLoginResult& result) { OnFacebookLoggedIn(result); });
}

void PlayfabFacebook::OnFacebookLoggedIn(const SocialLoginResult& result) {
    if (result.AccessToken.empty() || !result.Error.empty()) {
        End();
        ErrorPopup::Instance->Open("Facebook Login Failed", result.Error);
        Log::Error("Facebook Auth Failed: " + result.Error + "\n" + result.RawResult);
        return;
    }
    Log::Info("Facebook Auth Complete! now logging into PlayFab...");
    FacebookPlayfabLoginRequest();
}

// After the device's own login, whose answer would otherwise replace this one's account halfway through the join.
void PlayfabFacebook::FacebookPlayfabLoginRequest() {
    PlayfabManager::Instance->AfterOwnLogin([this] {
        // The game on screen is of the account that the device is in now, whatever this login finds.
        TransactionManager::KeepAccount(Get<Backend>().Ticket());
        Log::Info("Facebook already logged in, making playfab request...");
        Get<Backend>().LoginWithSocial(
            Get<SocialLogin>().AccessToken(),
            [this](const LoginResult& login) { OnPlayfabFacebookAuthComplete(login); },
            [this](const BackendError& error) { OnPlayfabFacebookAuthFailed(error); });
    });
}

void PlayfabFacebook::OnPlayfabFacebookAuthComplete(const LoginResult& login) {
    Log::Info("PlayFab facebook login done.");
    mJoining = login.PlayerId;
    if (!CheckDeviceLinkedBefore(login)) return LinkThisDevice();
    const std::string& believed = SaveLoadManager::Instance->SaveData()->Player.PlayfabId;
    if (!believed.empty() && believed != login.PlayerId) {
        // A link whose answer was lost went through: the device has joined this account without its game knowing.
        Log::Info("Device is linked already, and joins that account.");
        PlayfabManager::Instance->OnJoinedOtherAccount();
        HoldForCloudCopy();
        return OnDeviceLinked();
    }
    Log::Info("Device is already linked, everyting is good.");
    // Where the player has now chosen to be.
    ForgetLinkBack();
    OnFacebookLinkSuccess(true);
}

void PlayfabFacebook::OnPlayfabFacebookAuthFailed(const BackendError& error) {
    if (error.Code == BackendError::AccountNotFound) return LinkFacebookAccount();
    End();
    ErrorPopup::Instance->Open("Facebook Auth Failed", error.Message);
    Log::Error("PlayFab Facebook Auth Failed: " + error.Message + " Code: " + error.CodeName());
}

bool PlayfabFacebook::CheckDeviceLinkedBefore(const LoginResult& info) {
    return std::ranges::count(info.DeviceHashes,
                              Get<Backend>().HashOfDevice(DeviceKind::Android, Utility::GetDeviceId())) > 0;
}

// The game is now in another account, whose copy it must not overwrite unseen: neither now nor after a restart.
void PlayfabFacebook::LinkThisDevice() {
    Log::Info("Linking new device...");
    const bool newAccount = PlayfabManager::Instance->OnJoinedOtherAccount();
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    mBeforeJoining = {saves.IsHoldingCloudUpload(), saves.SaveData()->LoadCloudSave, newAccount};
    HoldForCloudCopy();
    LinkAndroidDevice();
}

void PlayfabFacebook::HoldForCloudCopy() {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    saves.HoldCloudUpload(true);
    saves.SetCloudSaveFlag();
    saves.ForceSave();
}

void PlayfabFacebook::LinkDevice(DeviceKind kind, const std::string& name) {
    Get<Backend>().LinkDevice(
        kind, Utility::GetDeviceId(), Get<Device>().Model(),
        [name] {
            Log::Info(name + " device successfully linked.");
            Instance().OnDeviceLinked();
        },
        [name](const BackendError& error) {
            Instance().StayInOwnAccount(error);
            OnDeviceLinkFailed(error.Message);
            PlayfabManager::Instance->HandleError(error, "Link " + name + " device failed.");
        });
}

// Its copy is offered once the wallet is that account's.
void PlayfabFacebook::OnDeviceLinked() {
    mBeforeJoining.reset();
    ForgetLinkBack();
    PlayfabManager::Instance->EnterAccount(mJoining, [this] {
        End();
        OnDeviceLinkSuccess();
    });
}

// Changes follow the client again, which is where the game on screen is.
void PlayfabFacebook::End() {
    mUnderWay = false;
    TransactionManager::KeepAccount({});
}

// The backend client is back in the device's own account. A link whose answer was lost may have gone through: until
// the device is linked back, the cloud copy stays unread and held as the join left it, in this run and the next,
// which sends the link back before anything else.
void PlayfabFacebook::StayInOwnAccount(const BackendError& error) {
    if (!error.Unanswered) return ComeBack();
    // One that is owed already leads back to the device's own account, of which the client may hold no ticket now.
    if (!mOwed) mOwed = {Get<Backend>().Ticket(), mBeforeJoining ? mBeforeJoining->LoadCloudSave : true};
    SaveLoadManager::Instance->StoreWithNextSave(
        LinkBackKey,
        Engine::Json::Object().Set("Ticket", mOwed->Ticket).Set("LoadCloudSave", mOwed->LoadCloudSave).Dump());
    SaveLoadManager::Instance->ForceSave();
    LinkBack();
}

// The device links in with its own identity.
void PlayfabFacebook::LinkBack() {
    if (!mOwed) return;
    mUnderWay = true;
    Get<Backend>().LinkDeviceWith(
        mOwed->Ticket, DeviceKind::Android, Utility::GetDeviceId(), Get<Device>().Model(),
        [this] {
            Log::Info("Device linked back.");
            ComeBack();
        },
        [this](const BackendError& again) {
            // One that was refused won't be let through later. Where the device is then, the next start finds out.
            if (!again.Unanswered && again.Code != BackendError::ServiceUnavailable) {
                ForgetLinkBack();
                SaveLoadManager& saves = *SaveLoadManager::Instance;
                saves.HoldCloudUpload(true);
                saves.SetCloudSaveFlag();
                saves.ForceSave();
            }
            mBeforeJoining.reset();
            End();
            PlayfabManager::Instance->HandleError(again, "Link device back failed.");
        });
}

// Surely in its own account: the cloud copy and the account stand as they did before the press.
void PlayfabFacebook::ComeBack() {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    const bool hadFlag = mBeforeJoining ? mBeforeJoining->LoadCloudSave : !mOwed || mOwed->LoadCloudSave;
    if (!hadFlag) saves.ResetCloudSaveFlag();
    if (mBeforeJoining) saves.HoldCloudUpload(mBeforeJoining->HoldsCloudUpload);
    ForgetLinkBack();
    saves.ForceSave();
    if (mBeforeJoining) PlayfabManager::Instance->OnStayedInOwnAccount(mBeforeJoining->NewAccount);
    mBeforeJoining.reset();
    End();
}

void PlayfabFacebook::ForgetLinkBack() {
    if (!std::exchange(mOwed, std::nullopt)) return;
    SaveLoadManager::Instance->StoreWithNextSave(LinkBackKey, std::nullopt);
    SaveLoadManager::Instance->RequestSave();
}

void PlayfabFacebook::OnDeviceLinkSuccess() {
    PlayfabManager::Instance->LoadCloudSaveProcedure();
}

void PlayfabFacebook::OnDeviceLinkFailed(const std::string& errorMessage) {
    ErrorPopup::Instance->Open("Device Link Failed", errorMessage);
}

// The identity had no account when asked; one that has linked it since keeps it.
void PlayfabFacebook::LinkFacebookAccount() {
    Get<Backend>().LinkSocial(
        Get<SocialLogin>().AccessToken(), false,
        [this] {
            Log::Info("Facebook linked.");
            OnFacebookLinkSuccess(true);
        },
        [this](const BackendError& error) {
            End();
            ErrorPopup::Instance->Open("Facebook Link Failed", error.Message);
            PlayfabManager::Instance->HandleError(error, "Linking facebook failed.");
        });
}

void PlayfabFacebook::OnFacebookLinkSuccess(bool isLinked) {
    End();
    SaveLoadManager::Instance->SetFacebookLink(isLinked);
    OnFacebookLinked.Raise(isLinked);
    ConfirmationPopup::Instance->Open("Facebook Linked", "Facebook account linked successfully.");
}

}  // namespace VarnikTowerDefence
