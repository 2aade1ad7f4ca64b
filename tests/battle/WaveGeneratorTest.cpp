/*
 * Checks the waves that the generator makes from the balance document: their strength, the kinds
 * of enemies in them, their bosses and the chest carrier. Tune changes settings before StartRules
 * reads them, and the tests then ask for waves by number without playing them.
 */
#include "battle/waves/waveGenerator.h"
#include "data/balance/GlobalMetaController.h"
#include "support/RulesTest.h"

namespace VarnikTowerDefence {
namespace {

class Generation : public RulesTest {
protected:
    static waveMeta Wave(int number) { return waveGenerator::current->generateWave(number); }
    // Counts the groups of kind 90 that do not loop and checks on the way that a wave's last group
    // does loop.
    static int CarriersIn(int waves) {
        int carriers = 0;
        for (int number = 1; number <= waves; ++number) {
            const waveMeta wave = Wave(number);
            EXPECT_TRUE(wave.wavePartList.back().willLoop);
            for (const wavePart& part : wave.wavePartList) carriers += !part.willLoop && part.enemy.index == 90;
        }
        return carriers;
    }
};

TEST_F(Generation, PressureClimbsThroughAStageToItsBoss) {
    Tune("wave:hpsMultiplier", "1.5");
    StartRules();
    const waveMeta first = Wave(1);
    EXPECT_DOUBLE_EQ(first.hps, 22);
    EXPECT_DOUBLE_EQ(first.swipeDamage, 0.55);
    EXPECT_EQ(first.gold, 100);
    EXPECT_FALSE(first.isBossWave);
    const metaEnemy& walker = first.wavePartList.back().enemy;
    EXPECT_EQ(walker.health, 20);
    EXPECT_EQ(walker.spawn_count, 10);
    // One enemy with 20 health every 1 / 1.1 seconds comes to the wave's hps of 22.
    EXPECT_DOUBLE_EQ(walker.timeGap, 1 / 1.1);

    const waveMeta last = Wave(5);
    EXPECT_DOUBLE_EQ(last.hps, 480);
    ASSERT_TRUE(last.isBossWave);
    // The boss has eight times the hps of its wave: 8 * 480 = 3840. The next stage goes on from
    // there with 704 and does not fall back.
    EXPECT_DOUBLE_EQ(last.boss->health, 3840);
    EXPECT_DOUBLE_EQ(Wave(6).hps, 704);
}

TEST_F(Generation, KindsJoinAfterTheirLevelAndShareTheWavesHealth) {
    StartRules();
    // Called for its effect on enemyList: up to wave 3 there is one kind, from wave 4 on there are
    // four.
    Wave(3);
    EXPECT_EQ(waveGenerator::current->enemyList.size(), 1u);
    for (int number = 4; number < 40; ++number) {
        const waveMeta wave = Wave(number);
        EXPECT_EQ(waveGenerator::current->enemyList.size(), 4u);
        double health = 0;
        std::vector<std::pair<int, int>> variants;
        for (const wavePart& part : wave.wavePartList) {
            health += part.health;
            const std::pair variant{part.enemy.index, part.enemy.formation_count};
            EXPECT_EQ(std::ranges::count(variants, variant), 0);
            // A single one of kind 1 lies exactly on the edge of its window.
            EXPECT_NE(variant, std::pair(1, 1));
            variants.push_back(variant);
        }
        // The shares of the groups may miss the wave's health by a few points, hence the
        // tolerance.
        EXPECT_NEAR(health, wave.health, 3.5);
    }
}

TEST_F(Generation, GapsInTheDocumentStillGiveAWaveThatCanBeWon) {
    Tune("enemy:0:timeGap", "100");
    Tune("enemy:1:timeGap", "50");
    Tune("boss", R"({"0": {"id": 50, "speed": 4, "minLevel": 5, "maxLevel": 20},
                     "1": {"id": 51, "speed": 4, "minLevel": 10, "maxLevel": 20}})");
    StartRules();
    const metaEnemy nearest = Wave(4).wavePartList.back().enemy;
    // With gaps this long no variant fits its window, and the nearest one is taken instead of
    // leaving the wave empty.
    EXPECT_EQ(std::pair(nearest.index, nearest.formation_count), std::pair(1, 3));
    // Both limits of a boss are exclusive. Wave 5 is not past minLevel 5, wave 10 has boss 50
    // alone, at wave 15 both fit and 51 is taken, and wave 20 has reached both upper limits.
    EXPECT_FALSE(Wave(5).isBossWave);
    EXPECT_EQ(Wave(10).boss.value().index, 50);
    EXPECT_EQ(Wave(15).boss.value().index, 51);
    EXPECT_FALSE(Wave(20).isBossWave);
}

TEST_F(Generation, TheChestCarrierComesMoreOftenWithTheUpgradeAndNeverLast) {
    StartRules();
    // About one wave in four has a carrier, and one in two after four upgrades. If waves draw
    // independently, chance alone spreads the counts by about 9 and 10, so the tolerances are some
    // three times that.
    EXPECT_NEAR(CarriersIn(400), 100, 25);
    GlobalMetaController::Instance->IncreaseLevel(GlobalMetaType::ChestEnemyChance, 4);
    EXPECT_NEAR(CarriersIn(400), 200, 30);
}

}  // namespace
}  // namespace VarnikTowerDefence
