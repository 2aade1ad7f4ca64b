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
    AddOnline();
    AddBalance();
}

}  // namespace App
