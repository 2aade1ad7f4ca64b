#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace Engine {

// An area that answers taps; its children are its look. A click is a press and a release on the same button.
class Button : public Widget {
public:
    // Raised before any button's OnClick, for the click sound.
    static inline Event<Button&> OnAnyClick;

    Button() { BlocksInput = true; }
    bool IsInteractable() const { return mInteractable; }
    // One that isn't still blocks input.
    void SetInteractable(bool interactable);
    bool IsPressed() const { return mPressed; }

    Event<> OnClick, OnPress;
    // Follows every press, also one that ends elsewhere, turns into a drag, or whose button is hidden.
    Event<> OnRelease;
    // Raised after HoldDelay, then every HoldPeriod, while the press lasts.
    Event<> OnHold;
    Event<bool> OnInteractableChanged;
    // Real seconds.
    float HoldDelay = 0.4f, HoldPeriod = 0.1f;
    // Its scale dips while it is pressed.
    bool Squashes = true;
    // Keeps it out of OnAnyClick.
    bool IsSilent = false;

    bool TakesPresses() const override { return true; }
    void Pressed(Vec2 point) override;
    void Released(bool clicked) override;
    void OnDisabled() override;

protected:
    virtual void Clicked() {}

private:
    Routine Hold();
    void SquashTo(float scale, float seconds, Ease ease);

    RoutineHandle mHold;
    float mSquash = 1;
    bool mInteractable = true, mPressed = false;
};

class Toggle;

// Keeps exactly one of its toggles on, once one is.
class ToggleGroup : public Component {
public:
    void Join(Toggle& toggle);

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> mToggles;
};

class Toggle : public Button {
public:
    bool IsOn() const { return mOn; }
    void SetOn(bool on, bool notify = true);

    Event<bool> OnChanged;
    // Follows every change, also a silent one: for the toggle's look.
    Event<bool> OnShownChanged;

protected:
    void Clicked() override;

private:
    friend class ToggleGroup;
    Handle<ToggleGroup> mGroup;
    bool mOn = false;
};

// A value along a horizontal track, which fills an image and moves a knob.
class Slider : public Widget {
public:
    Slider() { BlocksInput = true; }
    float Value() const { return mValue; }
    void SetValue(float value);

    Event<float> OnChanged;
    float Min = 0, Max = 1;
    bool IsInteractable = true;
    Handle<class Image> Fill;
    Handle<GameObject> Knob;

    bool TakesPresses() const override { return IsInteractable; }
    void Pressed(Vec2 point) override { Dragged(point, {}); }
    bool TakesDrag(Vec2) const override { return IsInteractable; }
    void Dragged(Vec2 point, Vec2 delta) override;

protected:
    void ArrangeChildren(const Rect& inner) override;

private:
    float mValue = 0;
};

// Reports drags that begin on it or on its children, in screen pixels.
class DragArea : public Widget {
public:
    DragArea() { BlocksInput = true; }

    Event<Vec2> OnBegin, OnMove, OnEnd;

    bool TakesDrag(Vec2) const override { return true; }
    void DragBegan(Vec2 start) override { OnBegin.Raise(start); }
    void Dragged(Vec2 point, Vec2) override { OnMove.Raise(point); }
    void DragEnded(Vec2 point) override { OnEnd.Raise(point); }
};

}  // namespace Engine
