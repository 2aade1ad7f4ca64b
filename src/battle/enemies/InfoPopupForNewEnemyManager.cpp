#include "battle/enemies/InfoPopupForNewEnemyManager.h"

#include "battle/CoreGameController.h"
#include "data/TowerVisualManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopupForNewEnemyManager::Build() {
    Add(Popup(Ribbon("New Enemy!"),
              Column(OnRays(Breathes(Icon({}, 170).Bind(EnemyImage)), 320).Margin(0, 30),
                     Paragraph({}, 34).Bind(InfoText), TextButton("Bring it on!").Named("NewEnemyOk").Bind(mOkButton)),
              nullptr, 560)
            .Bind(ParentCanvas)
            .Hidden());
}

void InfoPopupForNewEnemyManager::OnCreated() {
    Instance = this;
    mOkButton->OnClick.Subscribe(this, &InfoPopupForNewEnemyManager::Close);
}

void InfoPopupForNewEnemyManager::Open(int enemyId) {
    const ObjectiveSprite* enemy = TowerVisualManager::Instance->GetObjective(enemyId);
    if (!enemy) return;
    EnemyImage->Picture = enemy->EnemyIconSprite;
    InfoText->SetText(enemy->EnemyName + " is coming");
    ParentCanvas->Show();
    CoreGameController::Instance->StopGame(false);
}

void InfoPopupForNewEnemyManager::Close() {
    ParentCanvas->Hide();
    CoreGameController::Instance->ContinueGame();
}

}  // namespace VarnikTowerDefence
