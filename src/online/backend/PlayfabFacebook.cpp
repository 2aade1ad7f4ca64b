#include "online/backend/PlayfabFacebook.h"

#include "data/save/SaveLoadManager.h"
#include "data/util/Utility.h"
#include "hud/dialogs/ConfirmationPopup.h"
#include "hud/dialogs/ErrorPopup.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Device.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

using Platform::Backend, Platform::BackendError, Platform::Device, Platform::DeviceKind, Platform::Get,
    Platform::LoginResult, Platform::SocialLogin, Platform::SocialLoginResult;

PlayfabFacebook& PlayfabFacebook::Instance() {
    static PlayfabFacebook instance;
    return instance;
}

void PlayfabFacebook::LoginWithFacebookProcedure() {
    Log::Info("Logging into Facebook...");
    if (!Get<SocialLogin>().AccessToken().empty()) return FacebookPlayfabLoginRequest();
    Log::Info("Not logged in, logging in to Facebook...");
    Get<SocialLogin>().LogIn([this](const SocialLoginResult& result) { OnFacebookLoggedIn(result); });
}

void PlayfabFacebook::OnFacebookLoggedIn(const SocialLoginResult& result) {
    if (result.AccessToken.empty() || !result.Error.empty()) {
        ErrorPopup::Instance->Open("Facebook Login Failed", result.Error);
        Log::Error("Facebook Auth Failed: " + result.Error + "\n" + result.RawResult);
        return;
    }
    Log::Info("Facebook Auth Complete! now logging into PlayFab...");
    FacebookPlayfabLoginRequest();
}

void PlayfabFacebook::FacebookPlayfabLoginRequest() {
    Log::Info("Facebook already logged in, making playfab request...");
    Get<Backend>().LoginWithSocial(
        Get<SocialLogin>().AccessToken(), [this](const LoginResult& login) { OnPlayfabFacebookAuthComplete(login); },
        [this](const BackendError& error) { OnPlayfabFacebookAuthFailed(error); });
}

void PlayfabFacebook::OnPlayfabFacebookAuthComplete(const LoginResult& login) {
    Log::Info("PlayFab facebook login done.");
    if (!CheckDeviceLinkedBefore(login)) return LinkThisDevice();
    Log::Info("Device is already linked, everyting is good.");
    OnFacebookLinkSuccess(true);
}

void PlayfabFacebook::OnPlayfabFacebookAuthFailed(const BackendError& error) {
    if (error.Code == BackendError::AccountNotFound) return LinkFacebookAccount();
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
    // As it was before the first press, if the player pressed again meanwhile.
    if (!mBeforeJoining) mBeforeJoining = {saves.IsHoldingCloudUpload(), saves.SaveData()->LoadCloudSave, newAccount};
    saves.HoldCloudUpload(true);
    saves.SetCloudSaveFlag();
    saves.ForceSave();
    LinkAndroidDevice();
}

void PlayfabFacebook::LinkDevice(DeviceKind kind, const std::string& name) {
    Get<Backend>().LinkDevice(
        kind, Utility::GetDeviceId(), Get<Device>().Model(),
        [name] {
            Log::Info(name + " device successfully linked.");
            Instance().mBeforeJoining.reset();
            OnDeviceLinkSuccess();
        },
        [kind, name](const BackendError& error) {
            Instance().StayInOwnAccount(kind, error);
            OnDeviceLinkFailed(error.Message);
            PlayfabManager::Instance->HandleError(error, "Link " + name + " device failed.");
        });
}

// The backend client is back in the device's own account. A link whose answer was lost may have gone through, and
// only linking the device back makes sure that the next start finds it there.
void PlayfabFacebook::StayInOwnAccount(DeviceKind kind, const BackendError& error) {
    if (!mBeforeJoining) return;
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    if (!mBeforeJoining->LoadCloudSave) saves.ResetCloudSaveFlag();
    saves.HoldCloudUpload(mBeforeJoining->HoldsCloudUpload);
    saves.ForceSave();
    PlayfabManager::Instance->OnStayedInOwnAccount(mBeforeJoining->NewAccount);
    mBeforeJoining.reset();
    if (!error.Unanswered) return;
    Get<Backend>().LinkDevice(
        kind, Utility::GetDeviceId(), Get<Device>().Model(), [] { Log::Info("Device linked back."); },
        [](const BackendError& again) {
            // Where the device is now, the next start finds out.
            SaveLoadManager& saves = *SaveLoadManager::Instance;
            saves.HoldCloudUpload(true);
            saves.SetCloudSaveFlag();
            saves.ForceSave();
            PlayfabManager::Instance->HandleError(again, "Link device back failed.");
        });
}

void PlayfabFacebook::OnDeviceLinkSuccess() {
    PlayfabManager::Instance->LoadCloudSaveProcedure();
}

void PlayfabFacebook::OnDeviceLinkFailed(const std::string& errorMessage) {
    ErrorPopup::Instance->Open("Device Link Failed", errorMessage);
}

void PlayfabFacebook::LinkFacebookAccount() {
    Get<Backend>().LinkSocial(
        Get<SocialLogin>().AccessToken(),
        [this] {
            Log::Info("Facebook linked.");
            OnFacebookLinkSuccess(true);
        },
        [](const BackendError& error) {
            ErrorPopup::Instance->Open("Facebook Link Failed", error.Message);
            PlayfabManager::Instance->HandleError(error, "Linking facebook failed.");
        });
}

void PlayfabFacebook::OnFacebookLinkSuccess(bool isLinked) const {
    SaveLoadManager::Instance->SetFacebookLink(isLinked);
    OnFacebookLinked.Raise(isLinked);
    ConfirmationPopup::Instance->Open("Facebook Linked", "Facebook account linked successfully.");
}

}  // namespace VarnikTowerDefence
