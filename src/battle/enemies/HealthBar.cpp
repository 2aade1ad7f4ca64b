/*
 * Shows an enemy's health as a small bar over its head that swells and flashes white when hit.
 * InitHealthBar must come first, as it sets the maximum that later values are divided by. Each
 * UpdateHealthBar then stores the new share and restarts the pop, which ends in the colour for
 * that share.
 */
#include "battle/enemies/HealthBar.h"

namespace VarnikTowerDefence {

namespace {

constexpr Color Healthy = Color::Hex(0x6fd03c), Hurt = Color::Hex(0xffc53d), Dying = Color::Hex(0xef5b54);
constexpr float PopScale = 1.6f, PopSpeed = 2, FlashShare = 0.53f;
constexpr float BarHeight = 0.11f;

struct BarShape {
    // Lift is added to the height of the head, where the bar's object stands.
    float Lift, Width;
};

BarShape ShapeFor(EnemySize size) {
    if (size == EnemySize::Grande) return {0.28f, 0.8f};
    return size == EnemySize::Tall ? BarShape{0.22f, 0.52f} : BarShape{0.1f, 0.45f};
}

}  // namespace

HealthBarVisual::HealthBarVisual() : FieldBar({}, Healthy) {}

void HealthBarVisual::SetDefaultColorHealth() {
    // The limits belong to the lower colour: exactly half is already yellow, and exactly a quarter
    // red.
    FillColor = FillAmount > 0.5f ? Healthy : FillAmount > 0.25f ? Hurt : Dying;
}

void HealthBar::Build() {
    CurrentHealtBarVisual = Object().AddChild("Visual")->Add<HealthBarVisual>();
}

void HealthBar::InitHealthBar(double max, EnemySize enemySize) {
    MaxValue = max;
    const BarShape shape = ShapeFor(enemySize);
    CurrentHealtBarVisual->Size = {shape.Width, BarHeight};
    CurrentHealtBarVisual->Object().LocalPosition = {0, shape.Lift};
    CurrentHealtBarVisual->Object().Hide();
}

void HealthBar::UpdateHealthBar(double current) {
    CurrentHealtBarVisual->Object().Show();
    CurrentHealtBarVisual->SetHealthBarSprite(static_cast<float>(current / MaxValue));
    // A new hit cuts the old pop short, so two never fight over the scale and colour.
    StopAllRoutines();
    StartRoutine(Pop());
}

Routine HealthBar::Pop() {
    CurrentHealtBarVisual->FlashHealth();
    // Lasts half a second, shrinking from 1.6 times the size to normal. The white gives way after
    // about 0.27 seconds.
    for (float share = 0; share < 1; share += PopSpeed * Time::Delta()) {
        CurrentHealtBarVisual->Object().SetScale(Lerp(PopScale, 1.f, share));
        if (share > FlashShare) CurrentHealtBarVisual->SetDefaultColorHealth();
        co_await EndOfFrame();
    }
    EndPop();
}

// Also runs when the bar is disabled, since a pop cut off there would leave it swollen and white.
void HealthBar::EndPop() {
    // The visual has gone first when the enemy is destroyed.
    if (!CurrentHealtBarVisual) return;
    CurrentHealtBarVisual->Object().SetScale(1);
    CurrentHealtBarVisual->SetDefaultColorHealth();
}

}  // namespace VarnikTowerDefence
