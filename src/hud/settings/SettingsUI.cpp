/*
 * Runs the settings panel: sound switches, Facebook login, support page and a report reached by
 * repeated taps. Open brings the widgets in line with the stored state before the base class shows
 * the panel. Changes to the switches go straight to the AudioManager.
 */
#include "hud/settings/SettingsUI.h"

#include "data/AudioManager.h"
#include "data/save/SaveLoadManager.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "hud/settings/DeveloperStatUI.h"
#include "online/backend/PlayfabFacebook.h"
#include "platform/Device.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

namespace {
constexpr const char* SupportPath = "/wp/?page_id=2053";
}

void SettingsUI::OnCreated() {
    Instance = this;
    // OK and the close button do the same, as the switches have taken effect already.
    ApplyButton->OnClick.Subscribe(this, [this] { Close(); });
    CloseButton->OnClick.Subscribe(this, [this] { Close(); });
    SupportButton->OnClick.Subscribe(this, SupportButtonPressed);
    FacebookLoginButton->OnClick.Subscribe(this, LoginFacebookPressed);
    MusicToggle->OnChanged.Subscribe(this, OnMusicToggle);
    SfxToggle->OnChanged.Subscribe(this, OnSfxToggle);
    ReportButton->OnClick.Subscribe(this, &SettingsUI::ReportClicked);
    PlayfabFacebook::Instance().OnFacebookLinked.Subscribe(this, &SettingsUI::OnFacebookLinked);
}

void SettingsUI::Open() {
    MusicToggle->SetOn(AudioManager::Instance->IsMusOn(), false);
    SfxToggle->SetOn(AudioManager::Instance->IsSfxOn(), false);
    // Taps have to fall within one opening of the panel to count together.
    mReportClickCount = 0;
    // Uses the event's handler, so the button looks the same whether the link was made earlier or
    // just now.
    OnFacebookLinked(SaveLoadManager::Instance->OfflineSaveData()->IsFacebookLinked);
    IdentityPanel::Open();
}

void SettingsUI::OnFacebookLinked(bool isLinked) {
    FacebookLoginText->SetText(isLinked ? AccountLinkedStr : ConnectStr);
    FacebookLoginButton->SetInteractable(!isLinked);
}

void SettingsUI::SupportButtonPressed() {
    auto& device = Platform::Get<Platform::Device>();
    std::string site = device.UserSettings().SupportSite;
    while (site.ends_with('/')) site.pop_back();
    if (site.empty()) return PrintScreenUI::Instance->Print("There is no support page.");
    if (!device.OpenUrl(site + SupportPath)) PrintScreenUI::Instance->Print("The support page can't be opened.");
}

void SettingsUI::LoginFacebookPressed() {
    PlayfabFacebook::Instance().LoginWithFacebookProcedure();
}

void SettingsUI::OnMusicToggle(bool toggle) {
    AudioManager::Instance->SetMusicIsOn(toggle);
}

void SettingsUI::OnSfxToggle(bool toggle) {
    AudioManager::Instance->SetSfxIsOn(toggle);
}

void SettingsUI::ReportClicked() {
    // The count goes up before the test, so taps 1 to 5 end here and the sixth goes on.
    if (++mReportClickCount <= MaxReportClickCount) return;
    mReportClickCount = 0;
    Close();
    DeveloperStatUI::Instance->Open();
}

}  // namespace VarnikTowerDefence
