/*
 * Finds which widget lies under a point, feeds touches and the wheel to widgets, draws widget
 * trees and lists the visible texts. DispatchInput keeps one Finger for each touch id: its start
 * records the hit and the press, movement may turn the press into a drag, and its end releases
 * whatever is left. Drawing, hit testing and text collection all descend through ForEachChild, so
 * they agree on which children count and where they stand.
 */
#include "engine/ui/Interface.h"

#include <map>

#include "engine/draw/Drawables.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Input.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

// At most one of Pressed and Dragged is set once a drag has begun. Hit stays as the place from
// which a drag looks for its taker.
struct Finger {
    Handle<Widget> Hit, Pressed, Dragged;
    Vec2 Start;
    // Settled before the press or release is handled, which may close what it lay on.
    std::optional<bool> OverInterface;
};
std::map<int, Finger> gFingers;

template <class Takes>
Widget* NearestFrom(Widget* widget, Takes takes) {
    // The search starts at the widget itself and climbs, so a tap on a picture inside a button
    // reaches the button.
    for (const GameObject* object = widget ? &widget->Object() : nullptr; object; object = object->Parent())
        if (Widget* candidate = object->AsWidget(); candidate && candidate->IsRunning() && takes(*candidate))
            return candidate;
    return nullptr;
}

Widget* PressTargetFrom(Widget* hit) {
    return NearestFrom(hit, [](const Widget& widget) { return widget.TakesPresses(); });
}

void EndTouch(Finger& finger, Vec2 point, const Widget* releasedOn) {
    // The field is emptied before the call, so a handler that comes back to this finger finds no
    // press to end twice.
    if (Widget* pressed = std::exchange(finger.Pressed, nullptr)) pressed->Released(pressed == releasedOn);
    if (Widget* dragged = std::exchange(finger.Dragged, nullptr)) dragged->DragEnded(point);
    finger.Hit = nullptr;
}

void BeginTouch(Finger& finger, Vec2 point) {
    Widget* hit = Interface::HitTest(point);
    // The whole record is written before Pressed runs its handlers.
    finger = {hit, PressTargetFrom(hit), nullptr, point, hit != nullptr};
    if (finger.Pressed) finger.Pressed->Pressed(point);
}

void MoveTouch(Finger& finger, const Touch& touch) {
    // Measured from the start and not from the last move, so slow steps add up: 12 and then 9
    // pixels the same way pass a threshold of 20.
    const Vec2 travel = touch.Position - finger.Start;
    if (finger.Dragged) {
        finger.Dragged->Dragged(touch.Position, touch.Delta);
        return;
    }
    if (travel.Length() < static_cast<float>(Interface::DragThreshold)) return;
    finger.Dragged = NearestFrom(finger.Hit, [travel](const Widget& widget) { return widget.TakesDrag(travel); });
    // With no taker the press goes on, and the next move asks again with its new travel.
    if (!finger.Dragged) return;
    // A drag takes the press away without a click. The handlers may do away with the dragged
    // widget, hence the checks that follow.
    if (Widget* pressed = std::exchange(finger.Pressed, nullptr)) pressed->Released(false);
    if (finger.Dragged) finger.Dragged->DragBegan(finger.Start);
    // The first step carries the whole travel, so the distance spent on reaching the threshold is
    // not lost.
    if (finger.Dragged) finger.Dragged->Dragged(touch.Position, travel);
}

Rect WholeScreen() {
    return {{}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
}

}  // namespace

template <class Visit>
void Interface::ForEachChild(Widget& widget, const Matrix& toScreen, Visit visit) {
    const GameObject& object = widget.Object();
    for (int index = 0; index < object.ChildCount(); ++index) {
        // A canvas among the children is left out with all below it, as it is handled as a canvas
        // of its own. A child without a widget also ends the descent.
        const GameObject& child = *object.Child(index);
        if (child.IsShown() && child.AsWidget() && !child.AsWidget()->AsCanvas())
            visit(*child.AsWidget(), toScreen * child.LocalToParent());
    }
}

void Interface::Draw(Widget& widget, Painter& painter, const Matrix& toScreen, Color tint) {
    tint = tint * widget.GroupTint;
    if (tint.A <= 0) return;
    // A disabled widget is not drawn itself, but its children are.
    if (widget.IsEnabled()) widget.Draw(painter, toScreen, tint);
    // Restored at the end, so that the clip holds for this subtree and not for the siblings drawn
    // next.
    const auto outerClip = painter.Clip;
    if (widget.Clips)
        painter.Clip =
            toScreen.Bounds(Rect::Around({}, widget.mExtent)).Intersection(outerClip.value_or(WholeScreen()));
    ForEachChild(widget, toScreen, [&](Widget& child, const Matrix& placed) { Draw(child, painter, placed, tint); });
    painter.Clip = outerClip;
}

Widget* Interface::HitTest(Widget& widget, const Matrix& toScreen, Vec2 point) {
    // A turned widget is tested by the upright box around it.
    const bool inside = toScreen.Bounds(Rect::Around({}, widget.mExtent)).Contains(point);
    if (widget.Clips && !inside) return nullptr;
    Widget* hit = inside && widget.BlocksInput && widget.IsEnabled() ? &widget : nullptr;
    // Later children are drawn over earlier ones, so the last hit wins, and any child's hit beats
    // the parent's. A child may be hit outside its parent unless the parent clips.
    ForEachChild(widget, toScreen, [&](Widget& child, const Matrix& placed) {
        if (Widget* front = HitTest(child, placed, point)) hit = front;
    });
    return hit;
}

Widget* Interface::HitTest(Vec2 screenPoint) {
    const auto canvases = Drawables::VisibleCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        (*canvas)->EnsureLayout();
        if (Widget* hit = HitTest(**canvas, (*canvas)->ToScreen(), screenPoint)) return hit;
    }
    return nullptr;
}

Widget* Interface::PressTarget(Vec2 screenPoint) {
    return PressTargetFrom(HitTest(screenPoint));
}

void Interface::CollectTexts(Widget& widget, const Matrix& toScreen, Rect view, std::vector<ShownText>& texts) {
    if (widget.GroupTint.A <= 0) return;
    const Rect onScreen = toScreen.Bounds(Rect::Around({}, widget.mExtent));
    if (const auto* label = dynamic_cast<Label*>(&widget); label && label->IsEnabled() && !label->Text().empty())
        texts.push_back({label->Text(), &widget.Object(), onScreen, view.Contains(onScreen.Centre())});
    // Narrowed only after the widget's own label was judged, so a widget's clip applies to what is
    // below it.
    if (widget.Clips) view = view.Intersection(onScreen);
    ForEachChild(widget, toScreen,
                 [&](Widget& child, const Matrix& placed) { CollectTexts(child, placed, view, texts); });
}

std::vector<Interface::ShownText> Interface::Texts() {
    std::vector<ShownText> texts;
    for (Renderer* renderer : Drawables::VisibleRenderers()) {
        const auto* text = dynamic_cast<TextRenderer*>(renderer);
        if (!text || text->Text.empty() || text->Tint.A <= 0) continue;
        const Vec2 point = Camera::In(text->SeenBy)->WorldToScreen(text->Object().Position().XY());
        // A world text is reported as a single point, not as its extent.
        texts.push_back({text->Text, &text->Object(), {point, point}, WholeScreen().Contains(point)});
    }
    for (Canvas* canvas : Drawables::VisibleCanvases()) {
        canvas->EnsureLayout();
        CollectTexts(*canvas, canvas->ToScreen(), WholeScreen(), texts);
    }
    return texts;
}

void Interface::DispatchInput() {
    for (const Touch& touch : Input::Touches()) {
        Finger& finger = gFingers[touch.Finger];
        // Forgets the last frame's answer; Input::IsOverInterface works it out again when asked.
        finger.OverInterface.reset();
        switch (touch.Phase) {
            case TouchPhase::Began: BeginTouch(finger, touch.Position); break;
            case TouchPhase::Moved: MoveTouch(finger, touch); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Cancelled: EndTouch(finger, touch.Position, nullptr); break;
            case TouchPhase::Ended: {
                // Looked up before EndTouch, whose handlers may change what lies there.
                Widget* hit = HitTest(touch.Position);
                finger.OverInterface = hit != nullptr;
                EndTouch(finger, touch.Position, PressTargetFrom(hit));
            }
        }
    }
    // Wheeled both handles the wheel and says whether it did, so the search ends at the first
    // widget that takes it.
    if (Input::Wheel() != 0)
        NearestFrom(HitTest(Input::PointerPosition()), [](Widget& widget) { return widget.Wheeled(Input::Wheel()); });
}

void Interface::Reset() {
    gFingers.clear();
}

bool Input::IsOverInterface(int finger) {
    const auto touch = std::ranges::find(Touches(), finger, &Touch::Finger);
    // Without a touch, finger 0 stands for the pointer, and any other finger is over nothing.
    if (touch == Touches().end()) return finger == 0 && Interface::HitTest(PointerPosition());
    auto& known = gFingers[finger].OverInterface;
    if (!known) known = Interface::HitTest(touch->Position) != nullptr;
    return *known;
}

}  // namespace Engine
