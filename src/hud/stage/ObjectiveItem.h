/*
 * Declares a reusable row for one kill goal, with the two looks it switches between when the goal
 * is met.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// How many of one enemy kind are still to be killed.
class ObjectiveItem : public Component {
public:
    // The icon jumps to 1.6 times its size and shrinks back in 1 / 5 of a second.
    static constexpr float CollectScaleConst = 1.6f, ScaleSpeed = 5;

    void InitObjectiveItem(int id, int goal, Sprite enemySprite);
    void UpdateObjectiveItem(int killedEnemy, int leftCount, bool completed);
    void ResetObjectiveItem();
    int EnemyId() const { return mEnemyId; }

    void Build() override;

    // IsActive tells whether the row holds a goal now; a reset row keeps its old enemy id.
    bool IsActive = false, IsCompleted = false;
    Handle<GameObject> IncompleteObject, CompleteObject, CheckMark;
    // What the bar's fill is divided by.
    int Goal = 0;
    Handle<Label> TextGoal, TextKilled;
    Handle<Image> EnemyIcon, ProgressImage, ColorCode;

private:
    void ShowCompleted(bool completed);
    Routine PopIcon();

    int mEnemyId = 0;
};

}  // namespace VarnikTowerDefence
