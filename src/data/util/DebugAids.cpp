/*
 * Uses the pointer's world position under the main camera, to recycle a pressed object or to keep
 * one under the pointer.
 */
#include "data/util/DebugAids.h"

#include "data/util/PoolManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Input.h"

namespace VarnikTowerDefence {

namespace {

Vec2 UnderPointer() {
    return Camera::Main()->ScreenToWorld(Input::PointerPosition());
}

}  // namespace

void PoolObject::OnFrame() {
    // Without a press the collider isn't looked up; an object that has none is left alone.
    const auto* collider = Input::PointerPressed() ? Object().Get<Collider>() : nullptr;
    if (collider && collider->DistanceTo(UnderPointer()) <= 0) PoolManager::RecycleObject(&Object());
}

void FollowMouse::OnFrame() {
    Object().SetPosition(UnderPointer());
}

}  // namespace VarnikTowerDefence
