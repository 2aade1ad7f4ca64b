/*
 * Turns touches into events, scale changes and stored values. A press lasts from Pressed to
 * Released, marked by mPressed, with the Hold routine running in between. A click reaches the
 * virtual Clicked first, where a toggle switches itself, and OnClick after it. A slider stores its
 * value and leaves the fill and the knob to its layout step.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr float PressedScale = 0.93f, DipSeconds = 0.06f, SpringSeconds = 0.22f;

}  // namespace

void Button::SetInteractable(bool interactable) {
    if (std::exchange(mInteractable, interactable) != interactable) OnInteractableChanged.Raise(interactable);
}

void Button::Pressed(Vec2) {
    if (!mInteractable || mPressed) return;
    mPressed = true;
    SquashTo(PressedScale, DipSeconds, Ease::OutQuad);
    if (OnHold.HasSubscribers()) mHold = StartRoutine(Hold());
    OnPress.Raise();
}

void Button::Released(bool clicked) {
    // Only the first call after a press gets past here, so OnDisabled may call this with or
    // without a press under way.
    if (!std::exchange(mPressed, false)) return;
    mHold.Stop();
    SquashTo(1, SpringSeconds, Ease::OutBack);
    OnRelease.Raise();
    if (!clicked || !mInteractable) return;
    if (!IsSilent) OnAnyClick.Raise(*this);
    Clicked();
    OnClick.Raise();
}

void Button::OnDisabled() {
    Released(false);
}

Routine Button::Hold() {
    co_await RealSeconds(HoldDelay);
    while (mInteractable) {
        OnHold.Raise();
        co_await RealSeconds(HoldPeriod);
    }
}

void Button::SquashTo(float scale, float seconds, Ease ease) {
    if (!Squashes) return;
    // mSquash is the factor that LocalScale already contains: a scale of 1.86 at a squash of 0.93
    // has a rest of 2.
    Tween("Squash", mSquash, scale, seconds, ease, [this](float squash) {
        // Whatever else scales the object keeps its share, unless it has just put the scale back to rest.
        const Vec2 rest = Object().LocalScale == Vec2{1, 1} ? Vec2{1, 1} : Object().LocalScale / mSquash;
        Object().LocalScale = rest * squash;
        mSquash = squash;
    });
}

void ToggleGroup::Join(Toggle& toggle) {
    toggle.mGroup = this;
    mToggles.emplace_back(&toggle);
}

void Toggle::SetOn(bool on, bool notify) {
    if (std::exchange(mOn, on) == on) return;
    // mOn is already set, and the loop walks a copy of the list, so handlers that join toggles
    // meanwhile cannot upset it.
    if (on && mGroup)
        for (Toggle* other : std::vector(mGroup->mToggles))
            if (other && other != this) other->SetOn(false, notify);
    OnShownChanged.Raise(on);
    if (notify) OnChanged.Raise(on);
}

void Toggle::Clicked() {
    // In a group a tap can only switch on; a tap on the toggle that is on changes nothing.
    SetOn(mGroup || !mOn);
}

void Slider::SetValue(float value) {
    value = std::max(Min, std::min(value, Max));
    if (std::exchange(mValue, value) == value) return;
    NoteLayoutChange();
    OnChanged.Raise(value);
}

void Slider::Dragged(Vec2 point, Vec2) {
    const Rect track = ScreenRect();
    SetValue(Lerp(Min, Max, (point.X - track.Min.X) / track.Size().X));
}

void Slider::ArrangeChildren(const Rect& inner) {
    Widget::ArrangeChildren(inner);
    const float share = Clamp01((mValue - Min) / (Max - Min));
    if (Fill) Fill->FillAmount = share;
    // The knob is placed from the centre: a share of 0.25 on a width of 200 gives -50.
    if (Knob) Knob->LocalPosition.X = (share - 0.5f) * inner.Size().X;
}

}  // namespace Engine
