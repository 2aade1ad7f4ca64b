#include "CoreGameController.h"
#include "Curtains.h"
#include "EffectManager.h"
#include "Enemy.h"
#include "EnemyCatalogManager.h"
#include "EnemyCatalogUI.h"
#include "EnemySoul.h"
#include "GamePhaseManager.h"
#include "GameWorld.h"
#include "InfoPopupForNewEnemyManager.h"
#include "LoadingScreen.h"
#include "Theme.h"
#include "TutorialManager.h"
#include "WaveManager.h"
#include "app/scenes/MainScene.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddBattle() {
    auto* controller = Scene::Add<CoreGameController>("Battle");
    controller->CurrentGameWorld = Scene::Add<GameWorld>("Dragons");
    controller->WhiteScreenTemplate = Template::Of<WhiteCurtain>("WhiteScreen");
    controller->LoadingScreenTemplate = Template::Of<LoadingScreen>("LoadingScreen");

    auto* waves = Scene::Add<WaveManager>("Waves");
    for (const EnemyKind& kind : EnemyKind::LoadAll())
        waves->EnemyTemplates.push_back({kind.Id, Template::Of<Enemy>(kind.Name, kind)});
    waves->EnemySoulTemplate = Template::Of<EnemySoul>("KillMarker");
    Scene::Add<EffectManager>("EnemyEffects");

    Scene::Add<GamePhaseManager>("Onboarding");
    Scene::Add<TutorialManager>("Tutorial");
    Scene::Add<EnemyCatalogManager>("EnemiesMet");
    AddScreen<EnemyCatalogUI>("EnemyCatalogPopup", DrawOrder::Popups);
    AddScreen<InfoPopupForNewEnemyManager>("NewEnemyPopup", DrawOrder::Popups);
}

}  // namespace App
