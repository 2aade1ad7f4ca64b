/*
 * Adds the managers for the save, currency, time and stages, and then the shared services, each on
 * a scene object named after it. The calls also set the order in which these objects are created
 * and started, so moving a line changes start-up.
 */
#include "app/scenes/MainScene.h"
#include "battle/StageController.h"
#include "battle/waves/waveGenerator.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/Game.h"
#include "data/TowerVisualManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/save/CloudSaveConfirmationUI.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/OfflineManager.h"
#include "data/time/TimeManager.h"
#include "data/util/AdaptiveDragThreshold.h"
#include "data/util/PoolManager.h"
#include "data/util/SpriteSorter.h"
#include "engine/ui/Node.h"
#include "theme/DrawOrder.h"

namespace App {

using namespace VarnikTowerDefence;

void AddData() {
    // First in the list, so the save manager already exists when the currency, time and stage
    // managers after it are created.
    Scene::Add<SaveLoadManager>("SaveLoadManager");
    Scene::Add<CurrencyManager>("CurrencyManager");
    Scene::Add<TimeManager>("TimeManager");
    Scene::Add<OfflineManager>("OfflineManager");
    Scene::Add<GlobalMetaController>("GlobalMetaController");
    Scene::Add<StageController>("StageController");
    Scene::Add<waveGenerator>("waveGenerator");
    // This one is a screen and needs a draw order, so it goes through AddScreen. It shares its
    // layer with the popups from AddDialogs.
    AddScreen<CloudSaveConfirmationUI>("CloudSaveConfirmationUI", Theme::DrawOrder::Dialogs);
    Scene::Add<AudioManager>("AudioManager");
    Scene::Add<TowerVisualManager>("TowerVisualManager");
    Scene::Add<PoolManager>("PoolManager");
    Scene::Add<SpriteSotingManager>("SpriteSotingManager");
    Scene::Add<AdaptiveDragThreshold>("AdaptiveDragThreshold");
}

}  // namespace App
