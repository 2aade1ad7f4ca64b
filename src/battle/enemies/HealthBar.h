#pragma once

#include "battle/FieldBar.h"

namespace VarnikTowerDefence {

class HealthBarVisual : public FieldBar {
public:
    HealthBarVisual();

    void SetHealthBarSprite(float fillAmount) { FillAmount = Clamp01(fillAmount); }
    void FlashHealth() { FillColor = Color::White(); }
    // Green, turning red as the health runs out.
    void SetDefaultColorHealth();
};

// An enemy's health. It appears with the first hit, and pops at each.
class HealthBar : public Component {
public:
    void InitHealthBar(double max, EnemySize enemySize);
    void UpdateHealthBar(double current);

    void Build() override;
    void OnDisabled() override { EndPop(); }

    Handle<HealthBarVisual> CurrentHealtBarVisual;
    double MaxValue = 0;

private:
    Routine Pop();
    void EndPop();
};

}  // namespace VarnikTowerDefence
