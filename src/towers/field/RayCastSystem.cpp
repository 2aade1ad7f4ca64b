/*
 * Follows the first touch and decides, when it ends, whether it was a tap. mRayActionCompleted
 * means that the touch has no tap left to give. A tap goes to the receivers under the pointer, and
 * registered listeners hear of taps that hit nothing and of swipes.
 */
#include "towers/field/RayCastSystem.h"
#include "engine/draw/Camera.h"
#include "towers/FieldLayer.h"

namespace VarnikTowerDefence {
namespace {

// In screen pixels.
constexpr float SwipeDistance = 100;

}  // namespace

void RayCastSystem::OnCreated() {
    Instance = this;
    if (!MainCamera) MainCamera = Camera::Main();
}

void RayCastSystem::RegisterAnyNoHitRay(IRaycastHit* iRaycastHit) {
    // IRaycastHit isn't a Component itself, so the cast finds the component whose lifetime bounds
    // the subscription.
    mNoHit.Subscribe(dynamic_cast<Component*>(iRaycastHit), [iRaycastHit] { iRaycastHit->OnNoHit(); });
}

void RayCastSystem::OnFrame() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began) {
        mInitialTouchPosition = touch.Position;
        mSwipeActionStarted = false;
        mRayActionCompleted = CheckIsPointerOverUI(touch);
    } else if (touch.Phase == TouchPhase::Moved && !mSwipeActionStarted &&
               Distance(mInitialTouchPosition, touch.Position) > SwipeDistance) {
        mRayActionCompleted = mSwipeActionStarted = true;
        TriggerNoHitSubscribers();
    } else if (touch.Phase == TouchPhase::Ended && !std::exchange(mRayActionCompleted, true)) {
        // The exchange spends the touch, so a second Ended frame can't fire again.
        FireRay();
    }
}

void RayCastSystem::FireRay() {
    const auto hits = Overlap::Point(MainCamera->ScreenToWorld(Input::PointerPosition()), FieldLayer::TapMask);
    // A collider without a receiver still counts as a hit, and the listeners aren't told.
    if (hits.empty()) TriggerNoHitSubscribers();
    for (const Collider* hit : hits)
        if (IRaycastHit* receiver = hit ? hit->Object().Get<IRaycastHit>() : nullptr) receiver->OnHit();
}

}  // namespace VarnikTowerDefence
