/*
 * Lays out the settings popup and binds its widgets to the handles that the rest of the class
 * works with. The popup starts hidden until Open shows it.
 */
#include "hud/settings/SettingsUI.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void SettingsUI::Build() {
    // The switch's object is named after the setting, so Music gives MusicSwitch.
    const auto setting = [](Sprite icon, const char* name, Handle<Toggle>& toggle) {
        return StatRow(Icon(icon, 56), PaperText(name, 32), Switch().Named(std::string(name) + "Switch").Bind(toggle));
    };
    // The Facebook button is made without a text, as Open sets it through OnFacebookLinked. The
    // identity lines double as the report button.
    ParentCanvas =
        Add(Popup(Ribbon("Settings"),
                  Column(setting("icons/music", "Music", MusicToggle), setting("icons/sound", "Sound", SfxToggle),
                         IconTextButton("icons/link", "", Tone::Neutral)
                             .FillX()
                             .Bind(FacebookLoginButton)
                             .Bind(FacebookLoginText),
                         IconTextButton("icons/support", "Support", Tone::Neutral).FillX().Bind(SupportButton),
                         Tappable(BuildIdentity()).Named("Report").MinSize(0, 64).Bind(ReportButton),
                         TextButton("OK").Bind(ApplyButton))
                      .Gap(16),
                  &CloseButton, 600)
                .Hidden());
    // Has to follow the layout, where Bind sets ReportButton.
    ReportButton->Squashes = false;
}

}  // namespace VarnikTowerDefence
