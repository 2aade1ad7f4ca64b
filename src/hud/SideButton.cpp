/*
 * Composes a side button whose cover floats over the whole face, and fills the caller's three
 * handles, through which the caller later sets both texts and shows or hides the cover.
 */
#include "hud/SideButton.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

Node SideButton(Sprite icon, Handle<Label>& text, Handle<GameObject>& lock, Handle<Label>& opensAt, bool golden) {
    return ToneButton(golden ? Tone::Gold : Tone::Neutral,
                      Column(Breathes(Icon(icon, 50)), Caption("", 18).Bind(text)).Gap(-2))
        .Size(100, 90)
        .Pad(3, 2, 3, 12)
        .Add(Picture("ui/button_disabled")
                 .Float(Align::Fill, Align::Fill)
                 .Pad(4, 4, 4, 12)
                 .Add(Column(Icon("icons/lock", 40), Caption("", 18).Bind(opensAt)).Gap(-2))
                 .Bind(lock));
}

}  // namespace VarnikTowerDefence
