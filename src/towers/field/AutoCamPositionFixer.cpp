/*
 * Records the object's offset before moving it, then applies the camera's position once, so it
 * needn't await a camera move.
 */
#include "towers/field/AutoCamPositionFixer.h"
#include "world/lands/CameraManager.h"

namespace VarnikTowerDefence {

void AutoCamPositionFixer::OnStarted() {
    mDefaultPos = Object().Position();
    OnCameraMoved(CameraManager::Instance->Object().Position());
    CameraManager::Instance->OnCameraMoved.Subscribe(this, &AutoCamPositionFixer::OnCameraMoved);
}

}  // namespace VarnikTowerDefence
