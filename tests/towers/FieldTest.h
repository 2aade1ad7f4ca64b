#pragma once

#include "battle/enemies/Enemy.h"
#include "support/GameTest.h"
#include "towers/TowerUnit.h"

namespace VarnikTowerDefence {

// The game after onboarding, with every tower card unlocked but the golden ones, and no wave on the road.
class FieldTest : public GameTest {
protected:
    void SetUp() override;

    static void SetGold(double gold);
    static double Gold();
    static Vec2 SpotPlace(int id);
    TowerUnit& Build(TowerType type, int spot = 0, int level = 1);
    // An enemy that stands still.
    static Enemy& Dummy(Vec2 place, double health = 1e9);
    // In flight.
    static int ShotCount();
    static Vec2 OnScreen(Vec2 place);
    void TapNamed(std::string_view name);
};

}  // namespace VarnikTowerDefence
