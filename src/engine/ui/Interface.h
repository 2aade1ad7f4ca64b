#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace Engine {

// Routes touches to widgets, and says what is on the screen.
class Interface {
public:
    // Virtual pixels that a touch must travel to become a drag.
    static inline int DragThreshold = 20;

    // The front-most widget there that blocks input, or none.
    static Widget* HitTest(Vec2 screenPoint);
    // The widget that a press there would reach, or none.
    static Widget* PressTarget(Vec2 screenPoint);

    struct ShownText {
        std::string Text;
        GameObject* Object;
        Rect OnScreen;
        // False when it lies off the screen or is scrolled out of its list.
        bool InView;
    };
    // Every label and world text that is switched on and not transparent, back to front.
    static std::vector<ShownText> Texts();

    // For the scene layer.
    static void DispatchInput();
    static void Reset();
    static void Draw(Widget& widget, Painter& painter, const Matrix& toScreen, Color tint);

private:
    static Widget* HitTest(Widget& widget, const Matrix& toScreen, Vec2 point);
    static void CollectTexts(Widget& widget, const Matrix& toScreen, Rect view, std::vector<ShownText>& texts);
    template <class Visit>
    static void ForEachChild(Widget& widget, const Matrix& toScreen, Visit visit);
};

}  // namespace Engine
