#include "app/scenes/MainScene.h"

namespace App {

void BuildMainScene() {
    AddBattle();
    AddCameras();
    AddData();
    AddProgression();
    AddWorld();
    AddTowers();
    AddHud();
    AddDialogs();
    AddCollection();
    AddStore();
    AddSettings();
    AddOnline();
    AddBalance();
}

}  // namespace App
