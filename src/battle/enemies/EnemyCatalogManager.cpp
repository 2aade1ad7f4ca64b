/*
 * Records each kind of enemy when it is sent, unlocks its item in the catalogue and, during real
 * play, offers a popup about it.
 */
#include "battle/enemies/EnemyCatalogManager.h"

#include "battle/CoreGameController.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyCatalogUI.h"
#include "battle/enemies/InfoPopupForNewEnemyManager.h"
#include "data/TowerVisualManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/tutorial/TutorialManager.h"

namespace VarnikTowerDefence {

void EnemyCatalogManager::Init() {
    // Kind 0 is recorded before the grid is built from the saved list, so it counts as met from
    // the start.
    SaveLoadManager::Instance->SetNewOpenedEnemy(0);
    EnemyCatalogUI::Instance->Init(TowerVisualManager::Instance->ObjectiveSprites,
                                   SaveLoadManager::Instance->SaveData()->OpenedEnemys);
}

void EnemyCatalogManager::NewEnemySent(const Enemy* enemy) {
    if (!SaveLoadManager::Instance->SetNewOpenedEnemy(enemy->EnemyType)) return;
    EnemyCatalogUI::Instance->UpdateItemUnlocked(enemy->EnemyType);
    const CoreGameController& game = *CoreGameController::Instance;
    // The kind is already recorded by now, so one first met in a fake session or during a prestige
    // isn't introduced later either.
    if (game.IsFakeSession() || !game.IsGamePlaying() || game.OnPrestige()) return;
    InfoPopupForNewEnemyManager& popup = *InfoPopupForNewEnemyManager::Instance;
    // The popup may open later, so it keeps the kind's number rather than a pointer to an enemy
    // that gets reused.
    TutorialManager::OpenWhenNoLessonWaits(popup, [&popup, kind = enemy->EnemyType] { popup.Open(kind); });
}

}  // namespace VarnikTowerDefence
