#include "InfoShower.h"

#include "CoreGameController.h"
#include "GameWorld.h"
#include "InfoPopup.h"
#include "Button.h"

namespace VarnikTowerDefence {

void InfoShower::OnCreated() {
    if (auto* button = Object().Get<Button>()) button->OnClick.Subscribe(this, &InfoShower::OnClickEvent);
}

void InfoShower::OnClickEvent() const {
    if (title == "Dragon" && !CoreGameController::Instance->CurrentGameWorld->IsDragonLanded()) return;
    InfoPopup::Instance->Open(title, info);
}

}  // namespace VarnikTowerDefence
