/*
 * Builds the settings icon button and opens the settings panel on a click, looking up its instance
 * at that moment.
 */
#include "hud/settings/SettingsButton.h"

#include "hud/settings/SettingsUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void SettingsButton::Build() {
    Add(IconButton("icons/settings", Tone::Dark, 70).Named("Settings").Bind(OpenButton));
}

void SettingsButton::OnCreated() {
    OpenButton->OnClick.Subscribe(this, [] { SettingsUI::Instance->Open(); });
}

}  // namespace VarnikTowerDefence
