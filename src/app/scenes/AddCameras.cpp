/*
 * Builds one rig object whose children each carry a camera for a slot of its own. The child's name
 * is also its tag.
 */
#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "data/util/CameraShake.h"
#include "engine/draw/Camera.h"
#include "world/lands/CameraManager.h"

namespace App {

using namespace VarnikTowerDefence;

void AddCameras() {
    GameObject* rig = GameObject::Create("Cameras");
    rig->Add<CameraManager>();
    const auto addCamera = [rig](const char* tag, CameraSlot slot) {
        GameObject* camera = rig->AddChild(tag);
        camera->Tag = tag;
        camera->Add<Camera>(slot);
        return camera;
    };
    GameObject* bottom = addCamera("BottomCamera", CameraSlot::Bottom);
    // The bottom camera is made first, so that its object exists when the shake on the main camera
    // stores it in OtherCam.
    addCamera("MainCamera", CameraSlot::Main)->Add<CameraShake>()->OtherCam = bottom;
    addCamera("FrontCamera", CameraSlot::Front);
}

}  // namespace App
