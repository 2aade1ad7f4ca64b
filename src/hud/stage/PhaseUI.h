#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The goal bar of the onboarding.
class PhaseUI : public Component {
public:
    static inline Handle<PhaseUI> Instance;

    void InitPhaseUI(const std::string& goalText, const std::string& infoText, double _maxValue);
    // The goal is met when the bar is full, whatever the last two arguments say.
    void UpdateProgressBar(double currentValue, bool IsComplete, float delay);
    void OnProgressComplete();
    void Close() { ChildObj->Hide(); }

    void Build() override;
    void OnCreated() override;

    Handle<Animator> AnimController;
    Handle<Label> GoalText, ProgressInfoText;
    Handle<Image> ProgressBar;
    double maxValue = 0;
    std::string progressInfoHeadText;
    Handle<GameObject> ChildObj;

private:
    bool mWillClose = false;
};

}  // namespace VarnikTowerDefence
