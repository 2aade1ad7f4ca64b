/*
 * Builds the bar that floats in world space over a building and switches between its parts. Two
 * sibling nodes share the place, one for a run and one for the idle or ready sign, and
 * SetActiveLoadingBar shows exactly one of them. The whole bar starts hidden until
 * SetActive(true).
 */
#include "world/buildings/TimerBarController.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr Vec2 BarPlace = {0, 2.15f};
}

void LoadingBarManager::Build() {
    Add(ProgressBar(LoadingBar, Tone::Confirm, 38).Add(Caption("", 20).Bind(TimerText)));
}

void LoadingBarManager::FillTimerBar(int currentSecond, int totalSecond) {
    // The first argument is the time left, so the bar grows as it falls: 60 of 240 seconds left
    // gives 180 / 240 = 0.75.
    const auto passed = static_cast<float>(SaturatingSubtract(totalSecond, currentSecond));
    LoadingBar->FillAmount = totalSecond > 0 ? Clamp01(passed / static_cast<float>(totalSecond)) : 0;
}

void LoadingBarManager::TimerTextUpdate(const std::string& timeStr) {
    TimerText->SetText(timeStr);
}

TimerBarController* TimerBarController::AddOver(GameObject& stand, const Node& product, const Node& start,
                                                const Node* collect) {
    GameObject* object = stand.AddChild("TimerBar", BarPlace);
    object->Add<Canvas>(DrawOrder::FieldEffects, Canvas::Space::World);
    auto* bar = object->Add<TimerBarController>();
    const Node running = Stack().Width(176).With<LoadingBarManager>().Bind(bar->loadingBar);
    const Node parts = Stack(running.Add(product.Float(Align::Start).Shift(-32, 2)).Bind(bar->LoadingBarParent),
                             start.Bind(bar->StartProcessParent));
    // Without a collect node CollectParent stays empty, which is why the two-argument
    // SetActiveLoadingBar checks it.
    if (collect) parts.Add(collect->Bind(bar->CollectParent).Hidden());
    Node(object).Add(parts.Bind(bar->TimerParent).Hidden());
    return bar;
}

void TimerBarController::SetActiveLoadingBar(bool loadingBarActive) {
    LoadingBarParent->SetActive(loadingBarActive);
    StartProcessParent->SetActive(!loadingBarActive);
}

void TimerBarController::SetActiveLoadingBar(bool loadingBarActive, bool collect) {
    SetActiveLoadingBar(loadingBarActive);
    if (CollectParent) CollectParent->SetActive(collect);
}

void TimerBarController::LoadingBarUpdate(int time, int totalTime, const std::string& timeStr) {
    loadingBar->FillTimerBar(time, totalTime);
    loadingBar->TimerTextUpdate(timeStr);
}

}  // namespace VarnikTowerDefence
