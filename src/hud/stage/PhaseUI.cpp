/*
 * Shows one goal at a time with a text, a progress bar and a short animation on completion.
 * InitPhaseUI starts a goal, UpdateProgressBar moves it, and the first update that fills the bar
 * schedules OnProgressComplete. After that, updates are ignored until the next goal starts.
 */
#include "hud/stage/PhaseUI.h"

#include "data/AudioManager.h"
#include "data/util/Extensions.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// The completion waits longer than the bar takes to fill, so the bar gets to its end first.
constexpr float FillSeconds = 0.25f, CompleteDelay = 0.5f;
}

void PhaseUI::Build() {
    GameObject* panel =
        Add(Panel(Tone::Paper)
                .Flowing(Flow::Column)
                .Gap(6)
                .Width(420)
                .Pad(20, 12, 20, 22)
                .Add(Caption("", 32, Palette::Gold).Bind(GoalText),
                     Theme::ProgressBar(ProgressBar, Tone::Confirm, 38).Add(Caption("", 22).Bind(ProgressInfoText)))
                .At(Align::End, Align::Start)
                .Margin(0, 56, 12, 0)
                .With<Animator>());
    AnimController = panel->Get<Animator>();
    // The first clip rests at full size, the second grows the panel in while startB is set.
    AnimController->AddClip({.Length = 0, .Hold = true, .Apply = [panel](float) { panel->SetScale(1); }})
        .AddClip({.Length = 0.4f,
                  .Hold = true,
                  .While = "startB",
                  .Apply = [panel](float share) { panel->SetScale(Eased(Ease::OutBack, share)); }})
        .AddClip({.Length = 0.4f, .Trigger = "Complete", .Apply = [panel](float share) {
                      // Swells to 1.08 halfway through and is back at 1 by the end.
                      panel->SetScale(1 + 0.08f * std::sin(Pi * share));
                  }});
}

void PhaseUI::OnCreated() {
    Instance = this;
    // The panel is the only child added in Build; hiding it leaves this component's own object
    // shown.
    ChildObj = Object().Child(0);
    Close();
}

void PhaseUI::InitPhaseUI(const std::string& goalText, const std::string& infoText, double _maxValue) {
    // What the goal before had under way must not touch this one.
    CancelCalls();
    StopTween("Progress");
    ChildObj->Show();
    AnimController->SetBool("startB", true);
    GoalText->SetText(goalText);
    progressInfoHeadText = infoText;
    ProgressInfoText->SetText(infoText + " : 0");
    ProgressBar->FillAmount = 0;
    maxValue = _maxValue;
    // Lets updates through again after a goal that was met.
    mWillClose = false;
    AudioManager::Instance->PlayWooshSfx(1);
}

void PhaseUI::UpdateProgressBar(double currentValue, bool, float) {
    // Keeps the completion from being scheduled twice and the final text from being overwritten.
    if (mWillClose) return;
    ProgressInfoText->SetText(progressInfoHeadText + " : " + Extensions::ToStringNotation(currentValue));
    // 15 of 20 gives 0.75. The cap keeps a far larger value within the range of a float.
    const auto ratio = static_cast<float>(std::min(currentValue / maxValue, 2.0));
    Tween("Progress", ProgressBar->FillAmount, ratio, FillSeconds, Ease::OutCubic,
          [this](float fill) { ProgressBar->FillAmount = fill; });
    // The near match counts a ratio that rounding left just short of 1 as full.
    mWillClose = ratio > 1 || Extensions::IsAlmostEqual(ratio, 1.f);
    if (mWillClose) CallLater("OnProgressComplete", CompleteDelay, [this] { OnProgressComplete(); });
}

// Leaves the panel on screen; hiding it is up to Close.
void PhaseUI::OnProgressComplete() {
    AnimController->SetBool("startB", false);
    AnimController->SetTrigger("Complete");
    ProgressInfoText->SetText("COMPLETED!");
    AudioManager::Instance->PlayWaveEndSfx(1);
}

}  // namespace VarnikTowerDefence
