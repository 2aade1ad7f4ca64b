/*
 * Declares the settings panel, which adds switches, account and support buttons to the identity
 * panel and has a hidden way to the report.
 */
#pragma once

#include "hud/settings/IdentityPanel.h"

namespace VarnikTowerDefence {

class SettingsUI : public IdentityPanel {
public:
    static inline Handle<SettingsUI> Instance;
    // One tap more opens the report.
    static constexpr int MaxReportClickCount = 5;
    // The login button's two texts, chosen by OnFacebookLinked.
    static constexpr const char *AccountLinkedStr = "Facebook Connected", *ConnectStr = "Facebook Login";

    void Open() override;
    void OnFacebookLinked(bool isLinked);
    static void SupportButtonPressed();
    static void LoginFacebookPressed();
    static void OnMusicToggle(bool toggle);
    static void OnSfxToggle(bool toggle);
    void ReportClicked();

    void Build() override;
    void OnCreated() override;

    Handle<Button> ApplyButton, SupportButton, FacebookLoginButton, ReportButton;
    Handle<Label> FacebookLoginText;
    Handle<Toggle> MusicToggle, SfxToggle;

private:
    // Taps on the identity lines since the panel opened or the report was last shown.
    int mReportClickCount = 0;
};

}  // namespace VarnikTowerDefence
