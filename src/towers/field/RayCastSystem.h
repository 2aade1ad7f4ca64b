#pragma once

#include "engine/scene/Input.h"
#include "towers/field/IRaycastHit.h"

namespace VarnikTowerDefence {

// Turns the first touch into at most one tap on the field: not if it began on the interface or became a swipe.
class RayCastSystem : public Component {
public:
    static inline Handle<RayCastSystem> Instance;

    // The receiver must be a component; it is told for as long as it lives.
    void RegisterAnyNoHitRay(IRaycastHit* iRaycastHit);
    void TriggerNoHitSubscribers() { mNoHit.Raise(); }
    void FireRay();
    static bool CheckIsPointerOverUI(const Touch& touch) { return Input::IsOverInterface(touch.Finger); }

    void OnCreated() override;
    void OnFrame() override;

    Handle<Camera> MainCamera;

private:
    Event<> mNoHit;
    bool mRayActionCompleted = false, mSwipeActionStarted = false;
    Vec2 mInitialTouchPosition;
};

}  // namespace VarnikTowerDefence
