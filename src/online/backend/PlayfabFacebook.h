#pragma once

#include "data/Game.h"
#include "platform/Backend.h"
#include "platform/SocialLogin.h"

namespace VarnikTowerDefence {

// Ties the backend account to the player's social identity, so that another device can reach the same progress.
class PlayfabFacebook {
public:
    static PlayfabFacebook& Instance();
    static constexpr const char* LinkBackKey = "OwedLinkBack";

    // As the program starts: reads the link back that an earlier run may still owe.
    void BeginRun();
    // A press while an earlier one is under way does nothing.
    void LoginWithFacebookProcedure();
    // From a press to its last answer, and while a link back is on its way. No other login may go out meanwhile: its
    // answer would move the game to another account halfway through.
    bool IsUnderWay() const { return mUnderWay; }
    // The device may be in the account that it set out to join, and isn't linked back to its own yet.
    bool OwesLinkBack() const { return mOwed.has_value(); }
    // From the login of the device's own account that was kept for it, in this run or an earlier one.
    void LinkBack();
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
    void OnFacebookLinkSuccess(bool isLinked);
    void OnDeviceLinked();
    void StayInOwnAccount(const Platform::BackendError& error);
    void ComeBack();
    void ForgetLinkBack();
    void HoldForCloudCopy();
    void End();

    // How the cloud copy and the account stood before this device set out to join another account.
    struct CloudCopyState {
        bool HoldsCloudUpload = false, LoadCloudSave = false, NewAccount = false;
    };
    std::optional<CloudCopyState> mBeforeJoining;
    // Kept in the preferences store until the device is back in its own account.
    struct OwedLink {
        std::string Ticket;
        bool LoadCloudSave = false;
    };
    std::optional<OwedLink> mOwed;
    // The backend player id of the account that the device sets out to join.
    std::string mJoining;
    bool mUnderWay = false;
};

}  // namespace VarnikTowerDefence
