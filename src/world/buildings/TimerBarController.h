#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The running part of a timer bar.
class LoadingBarManager : public Component {
public:
    // Fills the share of the run that has passed; a run of no length leaves the bar empty.
    void FillTimerBar(int currentSecond, int totalSecond);
    void TimerTextUpdate(const std::string& timeStr);

    void Build() override;

    Handle<Image> LoadingBar;
    Handle<Label> TimerText;
};

// What floats over a mine or the workshop: the running bar, or the sign that nothing runs.
class TimerBarController : public Component {
public:
    // `collect`, if there is one, marks a finished run.
    static TimerBarController* AddOver(GameObject& stand, const Node& product, const Node& start,
                                       const Node* collect = nullptr);

    void SetActive(bool value) { TimerParent->SetActive(value); }
    void SetActiveLoadingBar(bool loadingBarActive);
    void SetActiveLoadingBar(bool loadingBarActive, bool collect);
    void LoadingBarUpdate(int time, int totalTime, const std::string& timeStr);

    Handle<GameObject> TimerParent, LoadingBarParent, StartProcessParent, CollectParent;
    Handle<LoadingBarManager> loadingBar;
};

}  // namespace VarnikTowerDefence
