#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A developer's widget that steps the speed of game time. Put it on a widget.
class TimeScaleController : public Component {
public:
    // Adds to the scale.
    void SetTimeScale(float value);

    void Build() override;
    void OnStarted() override { ShowScale(); }

    Handle<Label> TimeScaleText;

private:
    void ShowScale();
};

}  // namespace VarnikTowerDefence
