/*
 * Shows one kill goal as an icon with a count and a bar, or with a check mark once it is met. A
 * row is reused: Init fills and shows it, updates move the bar and pop the icon, and Reset hides
 * it for the next goal.
 */
#include "hud/stage/ObjectiveItem.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void ObjectiveItem::Build() {
    IncompleteObject = Add(Panel(Tone::Paper).Fill().Bind(ColorCode));
    CompleteObject = Add(Panel(Tone::Gold).Fill());
    // Only the count that is left shows: beside the goal it would read as the count of kills.
    Add(Row(Icon({}, 48).Bind(EnemyIcon),
            Stack(Column(Caption("", 26).Bind(TextKilled), Caption().Bind(TextGoal).Hidden(),
                         ProgressBar(ProgressImage, Tone::Confirm, 14))
                      .Gap(-3)
                      .FillX(),
                  SpringsIn(Icon("icons/check", 40)).Bind(CheckMark))
                .Grow())
            .Fill()
            .Pad(5, 2, 10, 10));
}

void ObjectiveItem::InitObjectiveItem(int id, int goal, Sprite enemySprite) {
    IsActive = true;
    mEnemyId = id;
    Goal = goal;
    TextGoal->SetText(std::to_string(goal));
    // Nothing is killed yet, so the count left is the whole goal.
    TextKilled->SetText(std::to_string(goal));
    EnemyIcon->Picture = enemySprite;
    // An earlier pop may have been cut short at a larger scale.
    EnemyIcon->Object().SetScale(1);
    ProgressImage->FillAmount = 0;
    ShowCompleted(false);
    Object().Show();
}

void ObjectiveItem::UpdateObjectiveItem(int killedEnemy, int leftCount, bool completed) {
    // A finished row no longer pops. Otherwise the pop under way is stopped first, so that two
    // routines don't set the scale at once.
    if (!CheckMark->IsShown()) {
        StopAllRoutines();
        StartRoutine(PopIcon());
    }
    // The casts keep the fraction: 3 of 12 fills a quarter, where whole numbers would give 0.
    ProgressImage->FillAmount = static_cast<float>(killedEnemy) / static_cast<float>(Goal);
    if (completed)
        ShowCompleted(true);
    else
        TextKilled->SetText(std::to_string(leftCount));
}

void ObjectiveItem::ResetObjectiveItem() {
    IsActive = false;
    Object().Hide();
    ShowCompleted(false);
}

// Finds the column two parents above the bar, so changing the nesting in Build changes what is
// hidden here.
void ObjectiveItem::ShowCompleted(bool completed) {
    IncompleteObject->SetActive(!completed);
    CompleteObject->SetActive(completed);
    // The counts and the bar share a column.
    ProgressImage->Object().Parent()->Parent()->SetActive(!completed);
    CheckMark->SetActive(completed);
}

Routine ObjectiveItem::PopIcon() {
    for (float t = 0; t < 1; t += Time::Delta() * ScaleSpeed) {
        EnemyIcon->Object().SetScale(Lerp(CollectScaleConst, 1.f, t));
        co_await EndOfFrame();
    }
    // The loop ends once t reaches 1 without drawing that step, so the exact scale is set here.
    EnemyIcon->Object().SetScale(1);
}

}  // namespace VarnikTowerDefence
