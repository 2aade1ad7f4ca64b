/*
 * Builds the main scene by calling the area functions in a fixed order.
 */
#include "app/scenes/MainScene.h"

namespace App {

void BuildMainScene() {
    AddBattle();
    AddCameras();
    AddData();
    AddProgression();
    AddWorld();
    AddTowers();
    // Has to come before AddCollection, AddStore and AddSettings, which look up "Hud" and
    // "Currencies" by name.
    AddHud();
    AddVillages();
    AddDialogs();
    AddCollection();
    AddStore();
    AddSettings();
    AddOnline();
    AddBalance();
}

}  // namespace App
