/*
 * Moves the camera rig vertically with a one-second tween and sets the visible height of the
 * cameras below it.
 */
#include "world/lands/CameraManager.h"

#include "engine/draw/Camera.h"

namespace VarnikTowerDefence {

constexpr float GlideSeconds = 1;

void CameraManager::MoveCameraToPos(Vec3 pos) {
    const Vec3 from = Object().Position();
    // Only Y is tweened. X and Z stay as they were at the start, whatever `pos` holds for them.
    Tween("VillageCamera", from.Y, pos.Y, GlideSeconds, Ease::OutCubic, [this, from](float height) {
        Object().SetPosition({from.X, height, from.Z});
    });
    OnCameraMoved.Raise(pos);
}

void CameraManager::SetCameraMeasurements(float orthographicSize) {
    for (Camera* camera : Object().GetAllInChildren<Camera>()) camera->HalfHeight = orthographicSize;
}

}  // namespace VarnikTowerDefence
