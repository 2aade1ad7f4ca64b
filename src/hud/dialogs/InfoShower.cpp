/*
 * Forwards a button's click, if its object has a button, to the shared info dialog.
 */
#include "hud/dialogs/InfoShower.h"

#include "battle/CoreGameController.h"
#include "battle/GameWorld.h"
#include "engine/ui/Button.h"
#include "hud/dialogs/InfoPopup.h"

namespace VarnikTowerDefence {

void InfoShower::OnCreated() {
    if (auto* button = Object().Get<Button>()) button->OnClick.Subscribe(this, &InfoShower::OnClickEvent);
}

void InfoShower::OnClickEvent() const {
    // The title also acts as a key here: changing that text would drop the landing condition.
    if (title == "Dragon" && !CoreGameController::Instance->CurrentGameWorld->IsDragonLanded) return;
    InfoPopup::Instance->Open(title, info);
}

}  // namespace VarnikTowerDefence
