/*
 * Tests the simulator that plays the game by itself to judge the balance. The fixture works in a
 * temporary folder, because the results go to CSVData.csv in the current directory. Some tests set
 * gold, wave or gains by hand and call a single step of the simulation, while others let it run
 * until active turns false. What they look at is the simulator's public state, its log and the
 * table it wrote. The last test is the real verdict on the shipped balance.
 */
#include "data/balance/metaManager.h"
#include "devtools/simulator/metaMaker.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace VarnikTowerDefence {
namespace {

// On the shipped balance document, with a run just begun.
class Simulator : public SceneTest {
protected:
    Simulator() {
        std::filesystem::current_path(mFolder.Path);
        LoadScene(metaMaker::BuildScene);
    }
    // Leaves the temporary folder before mFolder, destroyed after this body, cleans up.
    ~Simulator() override { std::filesystem::current_path(mHome); }

    static metaMaker& Game() { return *metaMaker::current; }
    void PlayToTheEnd() {
        while (Game().active) Step();
    }
    void ExpectRowsOf(int fields) const {
        const std::string text = Platform::Files::Read(mFolder.Path / "CSVData.csv").value_or("");
        // Without text both counts below would be 0 and agree, so a missing file would pass.
        EXPECT_GT(text.size(), 0U);
        // A row of n fields has n - 1 commas, so 39 rows of 64 fields have 2457. Only the totals
        // are compared.
        EXPECT_EQ(std::ranges::count(text, ','), std::ranges::count(text, '\n') * (fields - 1));
    }

    // Initialised before the constructor's body changes the directory, so it holds the one to
    // return to.
    const std::filesystem::path mHome = std::filesystem::current_path();
    TempFolder mFolder;
};

}  // namespace

TEST_F(Simulator, TheFitnessRewardsSteadyGainsThatEndInTheBand) {
    const std::vector<double> steady(11, 70), uneven = {50, 70, 50, 70, 50, 70, 50, 70, 50, 70, 60};
    // Ten gains are too few and give 0; eleven are enough. The ends 4000 and 4500 both earn the
    // full exponent, and falling 50 short divides it by 1.5. The uneven gains average 60 and
    // deviate by 10.
    const std::tuple<std::vector<double>, int, double> cases[] = {{std::vector<double>(10, 70), 4200, 0},
                                                                  {steady, 4000, 1000},
                                                                  {steady, 4500, 1000},
                                                                  {steady, 3950, 1000 / 1.5},
                                                                  {uneven, 4600, 100}};
    for (const auto& [gains, end, exponent] : cases) {
        Game().fitList = gains;
        Game().setCurrentLevel(end);
        // The fitness reaches about 2 to the power of 1000, so its logarithm is compared.
        EXPECT_NEAR(std::log2(Game().calculateFit() + 1), exponent, 1e-9) << end;
    }
}

TEST_F(Simulator, TheThirdWeakPrestigeSinceAStrongOneEndsTheRun) {
    // Counted from the prestige before, the waves gained are 5, 10, 31, 4, 0 and 9. Gains of 5, 4,
    // 0 and 9 raise the count, 10 leaves it alone and 31 sets it back to 0.
    const std::pair<int, int> prestiges[] = {{30, 0}, {35, 1}, {45, 1}, {76, 0}, {80, 1}, {80, 2}, {89, 3}};
    for (const auto& [wave, weakOnes] : prestiges) {
        // Cleared first, so that a true afterwards must come from makePrestige.
        Game().nextSession = false;
        Game().setCurrentLevel(wave);
        Game().makePrestige();
        EXPECT_EQ(Game().stuckPrestigeCount, weakOnes) << wave;
        EXPECT_EQ(Game().nextSession, weakOnes < 3) << wave;
    }
    Game().reset();
    EXPECT_EQ(Game().stuckPrestigeCount, 0);
}

TEST_F(Simulator, ASpotIsBoughtWithExactlyItsPriceButAnUpgradeNeedsMore) {
    Game().checkCardList();
    Game().setCurrentCoin(Game().towerPoints->list[0].cost);
    EXPECT_EQ(Game().towerPoints->getAvailableSlots().size(), 1U);
    Game().setCurrentCoin(Game().metaCards->towerList[0].startCost());
    Game().checkTowerPoints();
    // Throws if no tower was built, which ends the test here. As a reference it shows the level
    // after each check.
    const auto& tower = Game().towers.list.at(0);
    Game().setCurrentCoin(tower.upgradeCost());
    Game().checkIngameUpgrades();
    EXPECT_EQ(tower.level, 1);
    Game().setCurrentCoin(tower.upgradeCost() + 1);
    Game().checkIngameUpgrades();
    EXPECT_EQ(tower.level, 2);
    EXPECT_EQ(Game().totalDPS, tower.damage());
}

TEST_F(Simulator, ARunWithoutDamageEndsInFailure) {
    Game().setCurrentCoin(0);
    PlayToTheEnd();
    EXPECT_TRUE(Game().failed);
    EXPECT_TRUE(Logged("wave 1 can't be won"));
}

TEST_F(Simulator, AFileThatCannotBeWrittenIsAFailure) {
    // A folder of that name keeps the file from being opened for writing.
    std::filesystem::create_directory("CSVData.csv");
    Game().endMetaGame();
    EXPECT_TRUE(Game().failed);
    EXPECT_FALSE(Logged("saved!"));
}

// Gold that is no number comes of infinite gold times a gold gain of 0.
TEST_F(Simulator, ARunWhoseGoldOrOrbsOverflowIsAFailure) {
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Game().setCurrentCoin(inf); }, "metamaker maxCoin is infinity!"},
        {[] { Game().setPrestigeOrb(inf); }, "metamaker prestigeOrb is infinity!"},
        {[] {
             Game().restoreCoin(nan);
             Game().setCurrentCoin(nan);
         },
         "metamaker maxCoin is no number!"}};
    // The log keeps growing, but each case has its own message, so an earlier one can't stand in
    // for it.
    for (const auto& [overflow, said] : cases) {
        Game().startMetaGame();
        overflow();
        Game().endMetaGame();
        EXPECT_TRUE(Logged(said)) << said;
        EXPECT_TRUE(Game().failed) << said;
    }
}

// Weighing a building tries the towers with more gold, and then puts everything back.
TEST_F(Simulator, WeighingTheBuildingsLeavesTheRunAsItFoundIt) {
    const auto goldGain = [] { return Game().objectList->levelOf(MapObjectType::GlobalGoldGain); };
    while (Game().active && (Game().currentLevel() < 155 || goldGain() == 0)) Step();
    // The loop also stops when the run ends, and then the building may never have been bought.
    ASSERT_GT(goldGain(), 0);
    const auto levels = [] {
        std::vector<int> levels;
        for (const auto& tower : Game().towers.list) levels.push_back(tower.level);
        levels.push_back(Game().currentSlasher->level);
        return levels;
    };
    const double gold = Game().currentCoin(), most = Game().maxCoin, gained = Game().cumulativeGoldonPrestige,
                 damage = Game().totalDPS;
    const std::vector<int> built = levels();
    // Weighed several times, so that a small change left behind each time would add up.
    for (int round = 0; round < 6; ++round)
        for (auto& building : Game().objectList->objectArray) building.getDPSbonusPerCost();
    // Exact comparison of doubles: the old values must be put back as stored, not worked out again
    // by subtraction.
    EXPECT_EQ(Game().currentCoin(), gold);
    EXPECT_EQ(Game().maxCoin, most);
    EXPECT_EQ(Game().cumulativeGoldonPrestige, gained);
    EXPECT_EQ(Game().totalDPS, damage);
    EXPECT_EQ(levels(), built);
}

// So soon, too few prestiges have been made to weigh the balance: the run is no success.
TEST_F(Simulator, TheRunEndsAtTheLastWave) {
    Game().maxLevel = 60;
    PlayToTheEnd();
    EXPECT_EQ(Game().maxLevelReached, 60);
    EXPECT_TRUE(Logged(" level: 60/60 "));
    EXPECT_TRUE(Logged("metamaker made 0 prestiges, too few to weigh the balance"));
    EXPECT_TRUE(Game().failed);
}

TEST_F(Simulator, TheEnemyTableHasARowForEachWaveButTheLast) {
    Game().maxLevel = 40;
    Game().startEmenyAnalytics();
    ExpectRowsOf(64);
    EXPECT_TRUE(Game().csvOut.Text().starts_with("0,0,n/a,n/a,"));
    // With 40 as the last wave, waves 1 to 39 make 39 rows.
    EXPECT_EQ(std::ranges::count(Game().csvOut.Text(), '\n'), 39);
}

TEST_F(Simulator, TheShippedBalanceCarriesAPlayerThroughEveryLandAtASteadyPace) {
    PlayToTheEnd();
    ExpectRowsOf(299);
    EXPECT_FALSE(Game().failed);
    EXPECT_TRUE(Game().mapList->mapArray.back().unlocked);
    // From 4000 to 4500, the band in which the fitness test gives the full exponent.
    EXPECT_NEAR(Game().currentLevel(), 4250, 250);
    EXPECT_NEAR(Game().mean, 70, 20);
    EXPECT_TRUE(std::isfinite(Game().maxCoin) && std::isfinite(Game().prestigeOrb()));
    EXPECT_GT(Game().calculateFit(), 0);
}

}  // namespace VarnikTowerDefence
