/*
 * Lays out the developer panel: a grid of action buttons, the frame rate and memory readout, and
 * the identity lines from the base class. Each button goes into the handle that OnCreated
 * subscribes to.
 */
#include "hud/settings/DeveloperUI.h"

#include "hud/settings/Statman.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void DeveloperUI::Build() {
    // Takes the handle by reference, since Bind fills in the member itself.
    const auto action = [](const char* text, Handle<Button>& button, Tone tone = Tone::Neutral) {
        return TextButton(text, tone).FillX().Bind(button);
    };
    // Starts hidden; the base class shows and hides this object in Open and Close.
    ParentCanvas = Add(Popup(Ribbon("Developer", Tone::Neutral),
                             Column(Grid(2, action("Skip Wave", SkipWaveButton), action("Skip Stage", SkipStageButton),
                                         action("Give Items", GiveItemButton), action("Clear Meta", ClearMetaButton),
                                         action("Skip Tutorial", SkipTutorialButton, Tone::Danger),
                                         action("Reset Currency", ResetCurrencyButton, Tone::Danger),
                                         action("Reset Game", ResetButton, Tone::Danger))
                                        .Gap(10)
                                        .FillX(),
                                    Stack().With<Statman>(), BuildIdentity()),
                             &CloseButton)
                           .Hidden());
}

}  // namespace VarnikTowerDefence
