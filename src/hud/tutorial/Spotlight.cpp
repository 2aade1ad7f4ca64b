/*
 * Keeps four dark panels, a frame and the advice in place around a target that may move or change
 * size. Build makes the parts once, and Follow sets their margins anew on every frame from the
 * target's rectangle, turned from screen pixels into interface units.
 */
#include "hud/tutorial/Spotlight.h"

#include "engine/scene/Input.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr float AdviceGap = 40, PointerRoom = 50;

}  // namespace

void Spotlight::Build() {
    for (Handle<Widget>* side : {&mAbove, &mBelow, &mLeft, &mRight}) Add(Dimmer().Fade(0.85f).Bind(*side));
    const Node window = Stack(Selection()).Float(Align::Fill, Align::Fill).Named("TutorialTarget").Bind(mWindow);
    if (mPointer) window.Add(Node(mPointer).Float(Align::End, Align::Center).Shift(62, -PointerRoom));
    Add(window);
    Add(Node(mAdvice));
}

void Spotlight::Follow() {
    const Vec2 screen = Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Cut to the screen, so that a target partly outside gives no negative margins.
    const Rect window = mTarget().Intersection({{}, screen});
    // The room between the window and each edge of the screen.
    const float left = window.Min.X / PixelsPerInterfaceUnit,
                right = (screen.X - window.Max.X) / PixelsPerInterfaceUnit;
    const float below = window.Min.Y / PixelsPerInterfaceUnit,
                above = (screen.Y - window.Max.Y) / PixelsPerInterfaceUnit;
    const Vec2 whole = screen / PixelsPerInterfaceUnit;

    mWindow->Margin = {left, above, right, below};
    // On a screen 1000 units high with a window from 300 to 500, below is 300 and above 500: this
    // panel ends 500 from the bottom, and the next starts 700 from the top.
    mAbove->Margin = {0, 0, 0, whole.Y - above};
    mBelow->Margin = {0, whole.Y - below, 0, 0};
    mLeft->Margin = {0, above, whole.X - left, below};
    mRight->Margin = {whole.X - right, above, 0, below};

    Widget& advice = *mAdvice->AsWidget();
    const float pointerRoom = mPointer ? PointerRoom : 0;
    const float needed = advice.ScreenRect().Size().Y / PixelsPerInterfaceUnit + AdviceGap + pointerRoom;
    // The rooms above and below what has to stay in sight.
    float over = above, under = below;
    if (mSurroundings) {
        const Rect kept = window.Union(mSurroundings().Intersection({{}, screen}));
        const float keptOver = (screen.Y - kept.Max.Y) / PixelsPerInterfaceUnit,
                    keptUnder = kept.Min.Y / PixelsPerInterfaceUnit;
        // If neither side has the room, the surroundings are given up and the advice keeps clear
        // of the window only.
        if (std::max(keptOver, keptUnder) >= needed) over = keptOver, under = keptUnder;
    }
    const bool goesAbove = over > under;
    advice.AlignY = goesAbove ? Align::End : Align::Start;
    // The pointer hangs out below the window, so only advice placed there has to leave room for
    // it.
    advice.Margin.Top = goesAbove ? 0 : whole.Y - under + AdviceGap + pointerRoom;
    advice.Margin.Bottom = goesAbove ? whole.Y - over + AdviceGap : 0;
}

}  // namespace VarnikTowerDefence
