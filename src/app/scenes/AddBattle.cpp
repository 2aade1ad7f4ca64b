/*
 * Adds the battle's part of a scene: the controller with its world, the waves, the effects, the
 * onboarding and two popups. Objects are wired by assigning their public fields right after
 * they're added. Enemies and curtains are handed over as templates, to be created later during
 * play.
 */
#include "app/scenes/MainScene.h"
#include "battle/CoreGameController.h"
#include "battle/Curtains.h"
#include "battle/GamePhaseManager.h"
#include "battle/GameWorld.h"
#include "battle/enemies/EffectManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyCatalogManager.h"
#include "battle/enemies/EnemyCatalogUI.h"
#include "battle/enemies/EnemySoul.h"
#include "battle/enemies/InfoPopupForNewEnemyManager.h"
#include "battle/waves/WaveManager.h"
#include "hud/LoadingScreen.h"
#include "hud/tutorial/TutorialManager.h"
#include "theme/Theme.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddBattle() {
    auto* controller = Scene::Add<CoreGameController>("Battle");
    controller->CurrentGameWorld = Scene::Add<GameWorld>("Dragons");
    controller->WhiteScreenTemplate = Template::Of<WhiteCurtain>("WhiteScreen");
    controller->LoadingScreenTemplate = Template::Of<LoadingScreen>("LoadingScreen");

    auto* waves = Scene::Add<WaveManager>("Waves");
    // One template for each kind, stored under its id. LateGame looks walkers up by that id and
    // expects to find every one, so no kind may be left out here.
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
