#pragma once

#include <span>

#include "engine/core/Math.h"
#include "platform/InputEvent.h"

namespace Engine {

using Platform::Key;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Positions are virtual pixels from the screen's bottom left.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position, Delta;
};

namespace Screen {
// In virtual pixels.
int Width();
int Height();
// The height when there is no display.
void SetHeadlessHeight(int height);
}  // namespace Screen

namespace Input {

// Queues an event. A finger's press and release never fall into one frame.
void Feed(const Platform::InputEvent& event);

// This frame's touches, the oldest first. The mouse is one while its button is down.
std::span<const Touch> Touches();
// The mouse, or the first finger.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
bool SecondaryPressed();
float Wheel();
bool KeyPressed(Key key);
bool KeyHeld(Key key);

// Whether a widget that blocks input lies under the finger.
bool IsOverInterface(int finger = 0);

// For the scene layer.
void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace Engine
