#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A button for the HUD's side columns: an icon over a short text, and a cover that is shown while it is locked. The
// cover says what opens the button in `opensAt`.
Node SideButton(Sprite icon, Handle<Label>& text, Handle<GameObject>& lock, Handle<Label>& opensAt, bool golden);

}  // namespace VarnikTowerDefence
