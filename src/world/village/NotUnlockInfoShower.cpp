/*
 * Writes on a locked land's button the stage that opens it, and explains the condition when
 * tapped. The stage belongs to the land before: its PassStage must be reached, and then a prestige
 * made.
 */
#include "world/village/NotUnlockInfoShower.h"
#include "battle/StageController.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"
#include "world/village/MapItemUI.h"

namespace VarnikTowerDefence {

void NotUnlockInfoShower::Build() {
    Add(Theme::Caption("", 22).Bind(StageText).Shift(0, -16));
}

void NotUnlockInfoShower::OnCreated() {
    // Needs a Button on the same object, which the builder of the locked face provides.
    Object().Get<Button>()->OnClick.Subscribe(this, &NotUnlockInfoShower::ButtonPress);
}

void NotUnlockInfoShower::Init() {
    SetStageText(NeededStage());
}

MapType NotUnlockInfoShower::Land() const {
    return Object().GetInParents<MapItemUI>()->mapType;
}

int NotUnlockInfoShower::NeededStage() const {
    const Map* before = MapManager::Instance->GetPreviousMap(Land());
    // A land with none before it needs stage 0, which SetStageText shows as an empty text.
    return before ? before->PassStage : 0;
}

void NotUnlockInfoShower::SetStageText(int value) {
    StageText->SetText(value > 0 ? std::to_string(value) : "");
}

void NotUnlockInfoShower::ButtonPress() {
    const int needed = NeededStage();
    PrintScreenUI::Instance->Print(
        StageController::Instance->StageIndex() < needed
            ? fmt::format("Should pass {}. stage and make prestige", needed)
            : fmt::format("You passed the stage {}. \nNow you can make prestige and unlock {}", needed,
                          NameOf(Land())));
}

}  // namespace VarnikTowerDefence
