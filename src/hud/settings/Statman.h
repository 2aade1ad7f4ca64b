#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Frames a second and memory in use.
class Statman : public Component {
public:
    void Build() override;
    void OnFrame() override;

    Handle<Label> FpsText, MemText;
    // The average starts afresh after this many frames.
    int FpsFrameInterval = 100;

private:
    static constexpr float mMinTimeElapsed = 0.00001f;

    int mFrameCount = 0, mCurrentFps = 0, mLastFps = 0;
    float mTimeElapsed = mMinTimeElapsed;
};

}  // namespace VarnikTowerDefence
