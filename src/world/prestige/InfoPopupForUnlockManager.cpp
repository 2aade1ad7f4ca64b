/*
 * Listens for passed stages and announces the land that follows the current one once the battle
 * land's PassStage is reached. The popup may have to wait for a tutorial lesson, so the check and
 * the showing are separate steps. The game is stopped while it is up, and Close continues it.
 */
#include "world/prestige/InfoPopupForUnlockManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/TowerVisualManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopupForUnlockManager::Build() {
    ParentCanvas = Add(Popup(Ribbon("New Map Unlocked!", Tone::Gold).Bind(Title),
                             Column(OnRays(Bobs(Icon({}, 250).Bind(MapImage), {0, 5}), 440),
                                    Caption("", 32, Palette::Gold).Bind(InfoStageText),
                                    Paragraph("", 28).Bind(InfoNextMapText), TextButton("OK").Bind(CloseButton)))
                           .Hidden());
}

void InfoPopupForUnlockManager::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &InfoPopupForUnlockManager::Close);
}

void InfoPopupForUnlockManager::OnStarted() {
    // StageController::Instance must be set by the time OnStarted runs.
    StageController::Instance->OnStagePassed.Subscribe(this, &InfoPopupForUnlockManager::OnStagePassed);
}

Map* InfoPopupForUnlockManager::GetNextMap() {
    return MapManager::Instance->FindMapByType(MapManager::Instance->GetNextMap());
}

void InfoPopupForUnlockManager::OnStagePassed(int stage, int /*totalLevel*/) {
    // With a PassStage of 30, stage 29 returns here while 30 and every later stage go on, so an
    // announcement not yet shown gets another chance at 31.
    if (stage < MapManager::Instance->CurrentBattleMap()->PassStage) return;
    Map* next = GetNextMap();
    if (!next || next->IsPopupShowed()) return;
    // The callback may run later, so it holds the land by Handle and tests it again before use.
    TutorialManager::OpenWhenNoLessonWaits(*this, [this, stage, next = Handle<Map>(next)] {
        if (!next) return;
        CoreGameController::Instance->StopGame(false);
        ParentCanvas->Show();
        InfoStageText->SetText(fmt::format("You Reached The Stage {}", stage));
        InfoNextMapText->SetText("After Next Prestige\nYou Shall Fight in " + NameOf(next->MapT));
        MapImage->Picture = TowerVisualManager::Instance->GetMapSprite(next->MapT);
        // Marked only once the popup is really up, so a callback that never runs doesn't use up
        // the announcement.
        next->SetPopupShowed();
    });
}

void InfoPopupForUnlockManager::Close() {
    ParentCanvas->Hide();
    CoreGameController::Instance->ContinueGame();
}

}  // namespace VarnikTowerDefence
