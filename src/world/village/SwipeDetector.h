#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class SwipeDirection { Up, Down, Left, Right };

// Screen pixels. The names go by SwipeDetector's: StartPosition is where the finger lifted.
struct SwipeData {
    Vec2 StartPosition, EndPosition;
    SwipeDirection Direction = SwipeDirection::Up;
};

// Recognises the quick strokes that move between lands in village view.
class SwipeDetector : public Component {
public:
    static inline Handle<SwipeDetector> Instance;

    void DetectSwipe();
    void SendSwipe(SwipeDirection direction) { OnSwipe.Raise({fingerDownPosition, fingerUpPosition, direction}); }
    bool SwipeDistanceCheckIt() const;
    static bool IsStatusOkForSwipe();
    float VerticalMovementDistance() const { return std::abs(fingerDownPosition.Y - fingerUpPosition.Y); }
    float HorizontalMovementDistance() const { return std::abs(fingerDownPosition.X - fingerUpPosition.X); }
    bool IsInTimeZone() const { return Time::RealNow() - startTime < DurationCanAccept; }
    bool IsVerticalSwipe() const { return VerticalMovementDistance() > HorizontalMovementDistance(); }

    void OnCreated() override { Instance = this; }
    void OnFrame() override;

    // The touch's latest point, and the one where it began.
    Vec2 fingerDownPosition, fingerUpPosition;
    float minDistanceForSwipe = 20;
    Event<const SwipeData&> OnSwipe;
    // Real seconds.
    float DurationCanAccept = 1;
    double startTime = 0;
};

}  // namespace VarnikTowerDefence
