/*
 * Fills in a canvas's missing world camera once, at creation, by tag.
 */
#include "data/util/CameraFinder.h"

#include "engine/ui/Canvas.h"

namespace VarnikTowerDefence {

void CameraFinder::OnCreated() {
    mCanvas = Object().Get<Canvas>();
    if (!mCanvas || mCanvas->WorldCamera) return;
    // CameraType::UI looks for the tag UICamera.
    if (const GameObject* camera = Scene::FindWithTag(NameOf(CamType) + "Camera"))
        mCanvas->WorldCamera = camera->Get<Camera>();
}

}  // namespace VarnikTowerDefence
