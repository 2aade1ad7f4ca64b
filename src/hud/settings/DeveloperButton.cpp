/*
 * Builds a warning icon button wired to open the developer panel, then hides its own object as
 * soon as it is created.
 */
#include "hud/settings/DeveloperButton.h"

#include "hud/settings/DeveloperUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void DeveloperButton::Build() {
    Add(IconButton("icons/warning", Tone::Danger, 70).Named("Developer").Bind(OpenButton));
}

void DeveloperButton::OnCreated() {
    OpenButton->OnClick.Subscribe(this, [] { DeveloperUI::Instance->Open(); });
    Object().Hide();
}

}  // namespace VarnikTowerDefence
