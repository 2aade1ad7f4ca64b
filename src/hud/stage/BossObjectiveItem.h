/*
 * Declares the boss row, which keeps the enemy's id and full health between updates.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The boss's health bar.
class BossObjectiveItem : public Component {
public:
    void Init(int enemyId, double fullHealth);
    void UpdateBossHealth(double health);
    // Goes back to the FullHealth given to the last Init.
    void FillHealthBar();
    int EnemyId() const { return mEnemyId; }

    void Build() override;

    Handle<Image> BossIconImage, BossHealthImage;
    double FullHealth = 0;
    Handle<Label> BossHealthText;

private:
    int mEnemyId = 0;
};

}  // namespace VarnikTowerDefence
