/*
 * Builds the quest button under its HUD slot and makes it wiggle while it is highlighted. The
 * animator has a still clip and a looping one that depends on the Highlight parameter, which
 * SetHighlight sets together with the tone and the badge.
 */
#include "screens/quests/QuestUI.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void QuestUI::Build() {
    const Node button =
        ToneButton(Tone::Neutral,
                   Column(Pulses(Icon("icons/quest", 50).Bind(QuestButtonIconImage), "Pressed"), Caption("Quests", 18))
                       .Gap(-2))
            .Size(100, 90)
            .Pad(5, 2, 5, 12)
            .Named("QuestButton")
            .Bind(QuestButton)
            .Add(Badge().Bind(ExclamationMark));
    const Node wiggling = Stack(button);
    Node(QuestParent)
        .Add(wiggling,
             Bobs(Icon("icons/finger", 84).Turn(90).Float(Align::End).Shift(88, -8), {10, 0}).Bind(FingerObject));

    GameObject* object = wiggling.Object();
    CurrentAnimator = object->Add<Animator>();
    CurrentAnimator
        ->AddClip({.Length = 0,
                   .Hold = true,
                   .Apply =
                       [this, object](float) {
                           // The loop can be left in mid-swing, so the still clip turns the button
                           // upright again.
                           object->LocalAngle = 0;
                           // Showing the HUD again has reset the parameter.
                           if (ExclamationMark->IsShown()) CurrentAnimator->SetBool("Highlight", true);
                       }})
        .AddClip({.Length = 1.5f, .Loop = true, .While = "Highlight", .Apply = [object](float share) {
                      // Swings during the first half of the loop and rests during the second, as
                      // the factor falls from 1 to 0 at a share of 0.5. At 0.125 the factor is
                      // 0.75 and the sine of 1.5 Pi is -1, giving -7.5.
                      object->LocalAngle = 10 * std::max(1 - 2 * share, 0.f) * std::sin(12 * Pi * share);
                  }});
}

void QuestUI::SetHighlight(bool lit) {
    SetTone(QuestButton->Object(), lit ? Tone::Gold : Tone::Neutral);
    ExclamationMark->SetActive(lit);
    CurrentAnimator->SetBool("Highlight", lit);
}

}  // namespace VarnikTowerDefence
