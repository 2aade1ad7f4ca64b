/*
 * Puts a label between two buttons that add or subtract a quarter from the global time scale. The
 * label is rewritten from the clock's own value after each step.
 */
#include "battle/TimeScaleController.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr float ScaleStep = 0.25f, MaxScale = 2;

}  // namespace

void TimeScaleController::Build() {
    const auto stepper = [this](const char* icon, const char* name, float step) {
        return IconButton(icon).Named(name).Edit<Button>(
            [&](Button& button) { button.OnClick.Subscribe(this, [this, step] { SetTimeScale(step); }); });
    };
    Add(Row(stepper("icons/arrow_left", "Slower", -ScaleStep), Caption().Bind(TimeScaleText).Width(260),
            stepper("icons/arrow_right", "Faster", ScaleStep)));
}

void TimeScaleController::SetTimeScale(float value) {
    const float scale = Time::Scale() + value;
    // Zero would halt game time, so stepping down from 0.25 wraps to 1. Stepping up stops at
    // MaxScale.
    Time::SetScale(scale <= 0 ? 1 : std::min(scale, MaxScale));
    ShowScale();
}

void TimeScaleController::ShowScale() {
    TimeScaleText->SetText(fmt::format("Time Scale : {}", Time::Scale()));
}

}  // namespace VarnikTowerDefence
