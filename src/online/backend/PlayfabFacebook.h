#pragma once

#include "data/Game.h"
#include "platform/Backend.h"
#include "platform/SocialLogin.h"

namespace VarnikTowerDefence {

// Ties the backend account to the player's social identity, so that another device can reach the same progress.
class PlayfabFacebook {
public:
    static PlayfabFacebook& Instance();

    void LoginWithFacebookProcedure();
    static bool CheckDeviceLinkedBefore(const Platform::LoginResult& info);
    void LinkAndroidDevice() { LinkDevice(Platform::DeviceKind::Android, "Android"); }
    void LinkIOSDevice() { LinkDevice(Platform::DeviceKind::Ios, "Ios"); }
    void LinkCustomDevice() { LinkDevice(Platform::DeviceKind::Custom, "Custom"); }

    Event<bool> OnFacebookLinked;

private:
    void OnFacebookLoggedIn(const Platform::SocialLoginResult& result);
    void FacebookPlayfabLoginRequest();
    void OnPlayfabFacebookAuthComplete(const Platform::LoginResult& login);
    void OnPlayfabFacebookAuthFailed(const Platform::BackendError& error);
    void LinkThisDevice();
    static void LinkDevice(Platform::DeviceKind kind, const std::string& name);
    void LinkFacebookAccount();
    static void OnDeviceLinkSuccess();
    static void OnDeviceLinkFailed(const std::string& errorMessage);
    void OnFacebookLinkSuccess(bool isLinked) const;
    void StayInOwnAccount(Platform::DeviceKind kind, const Platform::BackendError& error);

    // How the cloud copy and the account stood before this device set out to join another account.
    struct CloudCopyState {
        bool HoldsCloudUpload = false, LoadCloudSave = false, NewAccount = false;
    };
    std::optional<CloudCopyState> mBeforeJoining;
};

}  // namespace VarnikTowerDefence
