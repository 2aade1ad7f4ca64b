/*
 * Builds the button of one land as layers that are switched on and off separately: the discovered
 * face, the highlighted face, the locked face, the battle sign and the badge. The setters only
 * toggle these layers, and the caller decides when.
 */
#include "world/village/MapItemUI.h"
#include "hud/InGameNotification.h"
#include "theme/Theme.h"
#include "world/village/NotUnlockInfoShower.h"

namespace VarnikTowerDefence {

using namespace Theme;

void MapItemUI::Build() {
    const Sprite land = "lands/icon_" + NameOf(mapType);
    const auto face = [](Tone tone) { return Panel(tone).Fill().Pad(4, 2, 4, 10); };
    Add(face(Tone::Paper).Add(Icon(land, 68)).Bind(itemActive));
    Add(Breathes(face(Tone::Gold).Margin(-5).Add(Icon(land, 78), Selection()), 0.03f).Bind(activeBlink).Hidden());
    // The locked face is itself a button, because NotUnlockInfoShower looks for a Button on its
    // own object and for this MapItemUI among its parents.
    Add(Tappable(face(Tone::Dark)
                     .Add(Icon(land, 68).Tint(Palette::Ink.WithAlpha(0.55f)), Icon("icons/lock", 34).Shift(0, 12)))
            .Named(NameOf(mapType) + "Locked")
            .Fill()
            .With<NotUnlockInfoShower>()
            .Bind(itemDeactive));
    Add(Breathes(Icon("icons/battle", 48), 0.12f).Float(Align::Start).Shift(-28, 0).Bind(battleGroundBlink).Hidden());
    Add(NotificationBadge().Bind(CurrentInGameNotification));
}

void MapItemUI::SetActive(bool isActive) {
    // The two faces always swap together, so a land never looks both open and locked.
    itemActive->SetActive(isActive);
    itemDeactive->SetActive(!isActive);
}

void MapItemUI::Notify(bool enable) {
    CurrentInGameNotification->SetNotifEnable(enable);
}

}  // namespace VarnikTowerDefence
