#include "EnemyCatalogManager.h"

#include "CoreGameController.h"
#include "Enemy.h"
#include "EnemyCatalogUI.h"
#include "InfoPopupForNewEnemyManager.h"
#include "SaveLoadManager.h"
#include "TowerVisualManager.h"

namespace VarnikTowerDefence {

void EnemyCatalogManager::Init() {
    SaveLoadManager::Instance->SetNewOpenedEnemy(0);
    EnemyCatalogUI::Instance->Init(TowerVisualManager::Instance->ObjectiveSprites, SaveLoadManager::Instance->SaveData()->OpenedEnemys);
}

void EnemyCatalogManager::NewEnemySent(const Enemy* enemy) {
    if (!SaveLoadManager::Instance->SetNewOpenedEnemy(enemy->EnemyType)) return;
    EnemyCatalogUI::Instance->UpdateItemUnlocked(enemy->EnemyType);
    const CoreGameController& game = *CoreGameController::Instance;
    if (!game.IsFakeSession() && game.IsGamePlaying() && !game.OnPrestige())
        InfoPopupForNewEnemyManager::Instance->Open(enemy->EnemyType);
}

}  // namespace VarnikTowerDefence
