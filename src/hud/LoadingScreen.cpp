/*
 * Draws the loading page, on a new canvas unless its object is already a widget, and sets the bar
 * to the share of progress in `Full`, which must not be zero.
 */
#include "hud/LoadingScreen.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void LoadingScreen::Build() {
    if (!Object().AsWidget()) Object().Add<Canvas>(DrawOrder::Curtain);
    Add(PageGround().Add(
        Column(Breathes(Icon("icons/cloud", 140)), Title("Loading..."), ProgressBar(LoadingBar, Tone::Gold, 40))
            .Gap(24)
            .Width(500)));
    LoadingBar->FillAmount = 0;
}

void LoadingScreen::UpdateProgressBar(float current) {
    LoadingBar->FillAmount = current / Full;
}

}  // namespace VarnikTowerDefence
