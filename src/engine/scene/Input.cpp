/*
 * Turns queued platform events into input that holds still for a whole frame. Feed only appends to
 * the queue; BeginFrame clears what lasts a single frame and then applies events in order, until
 * one has to wait and holds back those behind it. The query functions just read the shared gState,
 * so their answers stay the same until the next BeginFrame or Reset.
 */
#include "engine/scene/Input.h"

#include <deque>
#include <set>
#include <vector>

#include "platform/Display.h"
#include "platform/Registry.h"

namespace Engine {

namespace Screen {
namespace {
int gHeadlessHeight = 1920;
}

int Width() {
    return Platform::ScreenWidth;
}
int Height() {
    return Platform::Has<Platform::Display>() ? Platform::Get<Platform::Display>().Height() : gHeadlessHeight;
}
void SetHeadlessHeight(int height) {
    gHeadlessHeight = height;
}

}  // namespace Screen

namespace Input {
namespace {

using Type = Platform::InputEvent::Type;

struct State {
    std::deque<Platform::InputEvent> Queue;
    std::vector<Touch> Touches;
    Vec2 Pointer;
    bool Secondary = false;
    float Wheel = 0;
    std::set<Key> Pressed, Held;
};
State gState;

bool HasEnded(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled;
}

Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(gState.Touches, finger, &Touch::Finger);
    return found == gState.Touches.end() ? nullptr : &*found;
}

// False if the event must wait: a touch shows each of its phases for a frame.
bool ApplyTouch(const Platform::InputEvent& event) {
    const Vec2 point{event.X, event.Y};
    Touch* touch = FindTouch(event.Finger);
    const bool ends = event.Kind == Type::Release || event.Kind == Type::Cancel;
    // A press, a move and a release fed together take three frames: Began, then Moved, then Ended.
    // The check comes before any change, because a waiting event is applied again in a later
    // frame.
    if (touch && (touch->Phase == TouchPhase::Began || HasEnded(*touch) || (ends && touch->Phase == TouchPhase::Moved)))
        return false;
    if (event.Finger == 0) gState.Pointer = point;
    if (!touch) {
        // A move or release without a touch is used up here, though for finger 0 it has already
        // moved the pointer.
        if (event.Kind == Type::Press) gState.Touches.push_back({event.Finger, TouchPhase::Began, point, {}});
        return true;
    }
    if (point != touch->Position) touch->Phase = TouchPhase::Moved;
    if (ends) touch->Phase = event.Kind == Type::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
    // Summed, as several moves can fall into one frame: going from 10 to 14 to 20 gives a Delta of
    // 10.
    touch->Delta += point - touch->Position;
    touch->Position = point;
    return true;
}

bool Apply(const Platform::InputEvent& event) {
    switch (event.Kind) {
        case Type::SecondaryPress: gState.Secondary = true; break;
        case Type::Wheel: gState.Wheel += event.Wheel; break;
        case Type::KeyDown:
            // A repeated KeyDown of a held key is no new press. A key that goes down and up within
            // one frame ends up in Pressed but not in Held.
            if (gState.Held.insert(event.Code).second) gState.Pressed.insert(event.Code);
            break;
        case Type::KeyUp: gState.Held.erase(event.Code); break;
        default: return ApplyTouch(event);
    }
    return true;
}

}  // namespace

void Feed(const Platform::InputEvent& event) {
    gState.Queue.push_back(event);
}
std::span<const Touch> Touches() {
    return gState.Touches;
}
Vec2 PointerPosition() {
    return gState.Pointer;
}

bool PointerPressed() {
    const Touch* touch = FindTouch(0);
    return touch && touch->Phase == TouchPhase::Began;
}

bool PointerHeld() {
    const Touch* touch = FindTouch(0);
    return touch && !HasEnded(*touch);
}

bool PointerReleased() {
    const Touch* touch = FindTouch(0);
    return touch && HasEnded(*touch);
}

bool SecondaryPressed() {
    return gState.Secondary;
}
float Wheel() {
    return gState.Wheel;
}
bool KeyPressed(Key key) {
    return gState.Pressed.contains(key);
}
bool KeyHeld(Key key) {
    return gState.Held.contains(key);
}

void BeginFrame() {
    // Comes before the queue is applied: the ended touch has had its frame, and while it stayed in
    // the list its finger could not press again.
    std::erase_if(gState.Touches, HasEnded);
    for (Touch& touch : gState.Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    gState.Secondary = false;
    gState.Wheel = 0;
    gState.Pressed.clear();
    while (!gState.Queue.empty() && Apply(gState.Queue.front())) gState.Queue.pop_front();
}

void Reset() {
    gState = {};
}

}  // namespace Input
}  // namespace Engine
