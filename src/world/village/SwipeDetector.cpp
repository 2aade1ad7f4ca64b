/*
 * Turns touches into swipes while the village is shown. A touch's start is stored when it begins,
 * and its end is compared with it when it lifts; time, distance and the state of the interface
 * must all allow the swipe before SendSwipe is called.
 */
#include "world/village/SwipeDetector.h"
#include "battle/CoreGameController.h"
#include "engine/scene/Input.h"
#include "hud/menu/BottomMenuUI.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

void SwipeDetector::OnFrame() {
    if (!CoreGameController::Instance->IsVillage()) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            // Both points start at the touch, so the travel is zero until the finger lifts.
            fingerDownPosition = fingerUpPosition = touch.Position;
            startTime = Time::RealNow();
        } else if (touch.Phase == TouchPhase::Ended) {
            // From here fingerDownPosition holds the end of the touch and fingerUpPosition its
            // start, so their difference points along the movement: from X 300 to 700 gives +400,
            // which is Right if the swipe isn't vertical.
            fingerDownPosition = touch.Position;
            DetectSwipe();
        }
    }
}

void SwipeDetector::DetectSwipe() {
    if (!IsInTimeZone() || !IsStatusOkForSwipe() || !SwipeDistanceCheckIt()) return;
    const Vec2 travel = fingerDownPosition - fingerUpPosition;
    if (IsVerticalSwipe())
        SendSwipe(travel.Y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    else
        SendSwipe(travel.X > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    fingerUpPosition = fingerDownPosition;
}

bool SwipeDetector::SwipeDistanceCheckIt() const {
    // The longer axis alone decides, and a travel of exactly minDistanceForSwipe is not enough.
    return std::max(VerticalMovementDistance(), HorizontalMovementDistance()) > minDistanceForSwipe;
}

bool SwipeDetector::IsStatusOkForSwipe() {
    // One finger over the interface is enough to refuse the swipe, even if another finger made it.
    if (std::ranges::any_of(Input::Touches(), Input::IsOverInterface, &Touch::Finger)) return false;
    return !MapManager::NewMapOpened() && !BottomMenuUI::Instance->IsBattleCovered();
}

}  // namespace VarnikTowerDefence
