#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Darkens and blocks the screen, but for a framed window around the one thing that a lesson is about. Put it on a
// widget that fills the screen.
class Spotlight : public Component {
public:
    // Gives the window in screen pixels, and is asked every frame.
    using Target = std::function<Rect()>;

    // `pointer` stands at the window's lower right, and `advice` above or below it, wherever there is more room.
    // `surroundings`, if given, is what the lesson is about around the window: the advice stays clear of that too,
    // as long as it finds room.
    Spotlight(Target target, GameObject* advice, GameObject* pointer, Target surroundings = {})
        : mTarget(std::move(target)), mSurroundings(std::move(surroundings)), mAdvice(advice), mPointer(pointer) {}

    void Build() override;
    void OnEnabled() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    void Follow();

    Target mTarget, mSurroundings;
    Handle<GameObject> mAdvice, mPointer;
    Handle<Widget> mAbove, mBelow, mLeft, mRight, mWindow;
};

}  // namespace VarnikTowerDefence
