/*
 * Plays whole battles in a headless game and checks how waves are sent, won, jumped and skipped,
 * and what becomes of enemies, gold, chests and orbs. The fixture starts a game from a prepared
 * save and sends a wave by hand; the tests then let game time pass and look at the live enemies
 * and the save. Live() refers to the wave manager's own list, so what it shows changes as enemies
 * come and die. Restarts in the middle of a test show what was really saved.
 */
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "battle/waves/WaveManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "support/GameTest.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "towers/field/CollectableGold.h"
#include "towers/field/CollectableGoldManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr int BossWave = 5;

// Waves are sent by hand, and no tower shoots.
class Battle : public GameTest {
protected:
    // The save is set to the stage and wave before the game starts, so the battle opens there
    // without passing the waves in between.
    void SendWave(int stage = 1, int wave = 1) {
        StartOnboarded([=](SaveData& save) { GoToStage(save, stage, wave); });
        Game().SendWave();
    }
    // The first enemy of a wave that sends no more.
    Enemy& LoneEnemy() {
        // Further spawns are cancelled before the list is cut down, or new enemies would join
        // later. DestroyEnemy pays no gold, which the tests that compare exact sums rely on.
        SendWave();
        Waves().CancelCalls();
        while (Live().size() > 1) Live().back()->DestroyEnemy();
        return *Live().front();
    }
    // The wave's groups in place of those that were generated, with nothing sent yet.
    void SendGroups(std::vector<Sample> groups) {
        // The order matters: with the game stopped, SendWave puts its spawning off, which leaves
        // time to swap the groups before ContinueGame lets them out.
        StartOnboarded();
        Game().StopGame(false);
        Game().SendWave();
        Waves().CurrentWave->Samples = std::move(groups);
        Game().ContinueGame();
    }
    // For example, Group(0, 3, 2, 2) is six enemies of kind 0 in two formations of three, two
    // seconds apart.
    static Sample Group(int kind, int size, int formations, double gap, bool loops = true) {
        return {loops, kind, 100, size * formations, 0, size, gap, 1, {size}};
    }

    static CoreGameController& Game() { return *CoreGameController::Instance; }
    static WaveManager& Waves() { return *WaveManager::Instance; }
    static const std::vector<Handle<Enemy>>& Live() { return Waves().GetCurrentEnemies(); }
    static double Gold() { return CurrencyManager::Instance->Gold(); }
    static int Level() { return StageController::Instance->TotalLevel(); }
    // Deals exactly the health that is left, which is enough as long as nothing reduces the
    // damage.
    static void Kill(Enemy& enemy) { enemy.TakeDamage(enemy.Health, DamageType::Normal); }
};

// Three enemies set out as a pair and then a single one, so the counts go 2, 3, then 5, 6 for the
// second formation. The two single ones of kind 1 follow three seconds apart and make 8. The last
// 20 seconds show that nothing is sent again.
TEST_F(Battle, FormationsSetOutInPairsAndEachGroupComesOnce) {
    SendGroups({Group(0, 3, 2, 2), Group(1, 1, 2, 3)});
    const std::pair<double, std::size_t> afterSeconds[] = {{0.25, 2}, {0.5, 3}, {1.5, 3}, {0.5, 5}, {0.5, 6},
                                                           {2.5, 6},  {0.5, 7}, {3, 8},   {20, 8}};
    for (const auto& [seconds, live] : afterSeconds) {
        Pass(seconds);
        EXPECT_EQ(Live().size(), live) << Time::Now();
    }
    EXPECT_EQ(Live()[1]->CurrentRowPosition, RowPosition::Right);
    EXPECT_EQ(Live()[2]->CurrentRowPosition, RowPosition::Left);
}

// Kind 90 does not loop. Behind it the list starts again from the first group and leaves the
// carrier out, hence 0, 90, 0, 1.
TEST_F(Battle, TheChestCarrierComesOnceAndTheGroupsStartOverBehindIt) {
    SendGroups({Group(0, 1, 1, 1), Group(90, 1, 1, 1, false), Group(1, 1, 1, 1)});
    Pass(10);
    std::vector<int> kinds;
    for (const Enemy* enemy : Live()) kinds.push_back(enemy->EnemyType);
    EXPECT_EQ(kinds, (std::vector{0, 90, 0, 1}));
}

// The first wave's spawn is still waiting when the stage is moved on to the boss wave. If it
// survived the change, an ordinary enemy would stand beside the boss.
TEST_F(Battle, ASpawnPutOffByAPauseDoesNotCarryOverToABossWave) {
    StartOnboarded();
    Game().StopGame(false);
    Game().SendWave();
    StageController::Instance->Init(1, BossWave, BossWave);
    Game().SendWave();
    Game().ContinueGame();
    Pass(3);
    ASSERT_EQ(Live().size(), 1U);
    EXPECT_EQ(Live().front()->CurrentEnemyClass, EnemyClass::Boss);
}

TEST_F(Battle, AWaveIsWonOnceAndSavedAtOnce) {
    SendWave();
    // Whatever has come is killed from the back of the list until the level rises, because the
    // rest of the wave is still on its way. The loop ends because a kill takes the enemy off the
    // list at once.
    ASSERT_TRUE(PassUntil(
        [] {
            while (!Live().empty()) Kill(*Live().back());
            return Level() > 1;
        },
        60));
    // Two more seconds give a second win the chance to show. The crash then proves that the new
    // level did not wait for an orderly close to be saved.
    Pass(2);
    CrashAndRestart();
    EXPECT_EQ(Level(), 2);
}

// The second death must neither count nor pay, so one kill and one enemy's worth of gold remain at
// the end.
TEST_F(Battle, AnEnemyDiesOnceAndItsNextUseStartsClean) {
    Enemy& enemy = LoneEnemy();
    const double worth = std::ceil(enemy.ProfitValue);
    int kills = 0;
    Waves().OnEnemyKilled.Subscribe(&Waves(), [&](bool) { ++kills; });
    enemy.CurseEnemy(3, 100);
    enemy.InstantDie(false, false);
    Kill(enemy);
    Step(2);

    // The same object is used again, as a pool would do, and entered in the wave's list by hand.
    // Had the threefold curse outlived the death, the hit of 10 would leave 70 instead of 90.
    enemy.Init(1, 100);
    Waves().TempEnemies.emplace_back(&enemy);
    enemy.Go(MapManager::Instance->GetStartWayPoint(RowPosition::Left), RowPosition::Left, 0.1);
    enemy.TakeDamage(10, DamageType::Normal);
    Pass(8);
    EXPECT_EQ(enemy.Health, 90);
    EXPECT_TRUE(enemy.IsActive);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Gold(), worth);
}

// The first bite comes at once, so health is 95 even though the game is paused right after. The
// remaining 2.5 seconds hold two more bites, which gives 85. The stronger second dose is ignored
// while the first one works.
TEST_F(Battle, PoisonBitesEverySecondButNotDuringAPause) {
    Enemy& enemy = LoneEnemy();
    enemy.Health = 100;
    enemy.PoisonEnemy(5, 2.5f);
    enemy.PoisonEnemy(50, 10);
    Game().StopGame(false);
    Pass(30);
    EXPECT_EQ(enemy.Health, 95);
    Game().ContinueGame();
    Pass(5);
    EXPECT_EQ(enemy.Health, 85);
    EXPECT_FALSE(enemy.PoisonEffect);
}

// While a curse or a slowdown lasts, a second one changes nothing. The first hit of 10 is doubled
// and takes 20, the one after the curse has worn off takes 10, and so 100 ends at 70.
TEST_F(Battle, CurseSlowAndTeleportTakeHoldOnceAndWearOff) {
    Enemy& enemy = LoneEnemy();
    enemy.Health = 100;
    enemy.CurseEnemy(2, 1);
    enemy.CurseEnemy(5, 9);
    enemy.SetSlowDownTime(1, 0.5f);
    enemy.SetSlowDownTime(9, 0.1f);
    enemy.TakeDamage(10, DamageType::Normal);
    EXPECT_EQ(enemy.GetSpeed(), enemy.Speed / 2);
    Pass(2);
    enemy.TakeDamage(10, DamageType::Normal);
    EXPECT_EQ(enemy.Health, 70);
    EXPECT_EQ(enemy.GetSpeed(), enemy.Speed);

    // The first teleport puts the enemy back at its first waypoint; the second leaves it where it
    // has walked to.
    enemy.TeleportEnemy();
    EXPECT_EQ(enemy.Object().Position().XY(), enemy.InitialWaypoint->WayPointPosition);
    Pass(1);
    const Vec2 walked = enemy.Object().Position().XY();
    enemy.TeleportEnemy();
    EXPECT_EQ(enemy.Object().Position().XY(), walked);
}

TEST_F(Battle, AFastWalkerReachesTheHoardStealsOnceAPassAndComesRoundAgain) {
    Enemy& enemy = LoneEnemy();
    CurrencyManager::Instance->IncreaseGold(1000);
    int thefts = 0;
    // Subscribed after the 1000 gold is given, so that the gift is not counted as a theft.
    CurrencyManager::Instance->OnGoldChanged.Subscribe(&enemy, [&](double, double, const std::string&) { ++thefts; });
    // Each step is far longer than the way to the next node.
    enemy.Speed = 100;
    ASSERT_TRUE(PassUntil([&] { return !enemy.IsActive; }, 3));
    ASSERT_TRUE(PassUntil([&] { return enemy.IsActive; }, 3.2));
    EXPECT_EQ(thefts, 1);
    EXPECT_LT(Gold(), 1000);

    // The wave ends just before it would come round once more.
    ASSERT_TRUE(PassUntil([&] { return !enemy.IsActive; }, 3));
    // Coming round takes about three seconds. Clearing the wave at 2.9 and waiting 1.2 more goes
    // past that moment, and a return that was still pending would show up in the list.
    Pass(2.9);
    Waves().ClearCurrentWaveAndStop();
    Pass(1.2);
    EXPECT_TRUE(Live().empty());
}

// The same wave is sent twice, before and after the upgrade, so the factor is the one thing that
// can change the boss's health.
TEST_F(Battle, TheVillageWeakensTheBoss) {
    SendWave(1, BossWave);
    const double full = Live().front()->Health;
    Waves().ClearCurrentWaveNoGold();
    GlobalMetaController::Instance->IncreaseLevel(GlobalMetaType::BossHealthReducer, 3);
    const double factor = GlobalMetaController::Instance->GetMultiplier(GlobalMetaType::BossHealthReducer,
                                                                        MetaMapObjectInfluceType::Decreaser);
    Game().SendWave();
    EXPECT_LT(factor, 1);
    EXPECT_DOUBLE_EQ(Live().front()->Health, full * factor);
}

TEST_F(Battle, AnEscapedBossLeavesItsFollowersUntilItIsCalledBack) {
    SendWave(1, BossWave);
    const double full = Live().front()->Health;
    // A scratch of 1 lets the check after the call tell a boss at full health from one that kept
    // its wound.
    Live().front()->TakeDamage(1, DamageType::Normal);
    Live().front()->Speed = 100;
    Pass(60);
    EXPECT_GT(Live().size(), 0U);
    // The extra one leaves room for the boss beside its followers. std::ssize keeps the comparison
    // signed.
    EXPECT_LE(std::ssize(Live()), Waves().bossLevelEnemyLimit + 1);

    Waves().OnCallBossBack();
    Pass(5);
    ASSERT_EQ(Live().size(), 1U);
    EXPECT_EQ(Live().front()->Health, full);

    // Between two waves there is no boss to call.
    Game().WaveJump(BossWave + 2);
    Waves().OnCallBossBack();
    EXPECT_TRUE(Live().empty());
}

// The save stands at stage 2 with stage 4 as its best. Wave 27 is the second of stage 6, so stages
// 5 and 6 are new and two chests drop. Their waves are counted from the boss of the current stage:
// 10, then 15.
TEST_F(Battle, AJumpDropsAChestForEachNewStageAndPaysNothingForTheWaveItEnds) {
    StartOnboarded([](SaveData& save) {
        GoToStage(save, 4);
        save.StageDat.StageIndex = 2;
    });
    Game().SendWave();
    Game().WaveJump(27);
    Pass(10);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Saved().StageDat.MaxStage, 6);
    std::vector<int> chests;
    for (const ChestData& chest : Saved().Chests) chests.push_back(chest.Wave);
    EXPECT_EQ(chests, (std::vector{10, 15}));
}

// The shipped road ends with the boss of stage 1099, wave 5495.
TEST_F(Battle, AJumpOverTheLastBossDropsItsChestAndLandsOnTheLastStageAgain) {
    StartOnboarded([](SaveData& save) { GoToStage(save, 1099); });
    Game().WaveJump(5495);
    Pass(4);
    ASSERT_EQ(Live().size(), 1U);
    EXPECT_TRUE(std::isfinite(Live().front()->Health) && Live().front()->Health > 0);

    // One wave past the last boss there is no stage 1100, so the battle returns to wave 1 of stage
    // 1099. The earlier jump to 5495 stayed within the stage and dropped no chest, which leaves
    // exactly one.
    Game().WaveJump(5496);
    Pass(10);
    EXPECT_EQ(std::tuple(Saved().StageDat.StageIndex, Saved().StageDat.WaveIndex, Saved().StageDat.MaxStage),
              std::tuple(1099, 1, 1099));
    ASSERT_EQ(Saved().Chests.size(), 1U);
    EXPECT_EQ(Saved().Chests.front().Wave, 5495);
}

// The last boss leaves a chest each time it falls, at the same wave: each chest is kept on its own.
TEST_F(Battle, EachFallOfTheLastBossLeavesAChestThatLastsUntilItIsOpened) {
    StartOnboarded([](SaveData& save) { GoToStage(save, 1099); });
    // Chests that are not in use stay in the pool as inactive children, so the active ones are the
    // chests on the field.
    const auto fieldChests = [] {
        std::vector<CollectableGold*> chests;
        for (GameObject* chest : CollectableGoldManager::Instance->ChestPool->Children())
            if (chest->IsActive()) chests.push_back(chest->Get<CollectableGold>());
        return chests;
    };
    for (int fall = 0; fall < 2; ++fall) {
        Game().WaveJump(5495);
        Pass(4);
        ASSERT_EQ(Live().size(), 1U);
        Kill(*Live().front());
        Pass(5);
    }
    ASSERT_EQ(fieldChests().size(), 2U);
    ASSERT_EQ(Saved().Chests.size(), 2U);
    const int wave = Saved().Chests.front().Wave;
    EXPECT_EQ(Saved().Chests.back().Wave, wave);

    Restart();
    Pass(5);
    ASSERT_EQ(fieldChests().size(), 2U);
    // Both chests carry the same wave number. Opening one must take a single entry out of the
    // save, not both that match.
    fieldChests().front()->OpenChest();
    Restart();
    Pass(5);
    EXPECT_EQ(fieldChests().size(), 1U);
    ASSERT_EQ(Saved().Chests.size(), 1U);
    EXPECT_EQ(Saved().Chests.front().Wave, wave);
}

// The jump comes right after the start, before a wave was sent by hand. Were the boss wave sent
// twice, two bosses would stand here.
TEST_F(Battle, AJumpAtStartUpOntoABossWaveSendsOneBoss) {
    StartOnboarded([](SaveData& save) { PlaceTower(save, 0, TowerType::arrow, 1); });
    Game().WaveJump(BossWave);
    Pass(4);
    EXPECT_EQ(Live().size(), 1U);
}

TEST_F(Battle, TwoQuickSkipsPayBothEvenIfTheGameIsClosedBeforeThePopup) {
    StartOnboarded([](SaveData& save) { PlaceTower(save, 0, TowerType::arrow, 20); });
    double owed = 0;
    // The worth of a skip is worked out before it starts, because it depends on the level the
    // battle stands at. Forty more tower levels go with the second skip, and the assertion makes
    // sure that it is worth something too.
    for (const int towerLevels : {0, 40}) {
        EntityManager::Instance->Towers().front()->SessionLevel += towerLevels;
        int waves = 0;
        double gold = 0;
        metaManager::current->calculateSkipStage(Level(), 1, 0, waves, gold);
        ASSERT_GT(gold, 0);
        owed += gold;
        Game().StartSkipStage();
        Pass(1);
    }
    Restart();
    EXPECT_DOUBLE_EQ(Gold(), owed);
}

// The whole number and the float pick different overloads: 3 sets the lasting bonus and 2.f the
// passing one. Setting the passing one back to 1 must leave the lasting one as it was.
TEST_F(Battle, ThePermanentAndTheTimedAttackSpeedMultiply) {
    StartOnboarded();
    Game().SetAttackSpeedMultiplier(3);
    const float paid = Game().GetAttackSpeed();
    ASSERT_GT(paid, 1);
    Game().SetAttackSpeedMultiplier(2.f);
    EXPECT_EQ(Game().GetAttackSpeed(), 2 * paid);
    Game().SetAttackSpeedMultiplier(1.f);
    EXPECT_EQ(Game().GetAttackSpeed(), paid);
}

// The boss dies and a jump is asked for while the scene runs. A win would have raised the best
// stage to 13, and wave 100 would have led to stage 20.
TEST_F(Battle, NothingIsWonOrJumpedDuringThePrestigeScene) {
    SendWave(12, BossWave);
    Game().MakePrestige(40);
    Kill(*Live().front());
    Pass(1);
    Game().WaveJump(100);
    EXPECT_EQ(Saved().StageDat.StageIndex, 1);
    EXPECT_EQ(Saved().StageDat.MaxStage, 12);

    ASSERT_TRUE(PassUntil([] { return Game().ComeFromPrestige; }, 10.5));
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(Game().IsVillage());
}

// The crash two seconds in falls within the scene, before the orbs are paid. The stored sum brings
// the player back to the same point, and paying it has to clear the pending state, or the second
// restart would offer the orbs again.
TEST_F(Battle, APrestigesOrbsOutliveACrashAndArePaidOnce) {
    SendWave(12);
    Game().MakePrestige(40);
    Pass(2);
    CrashAndRestart();
    EXPECT_TRUE(Game().ComeFromPrestige);
    EXPECT_EQ(mPlatform.Stored.Get(CoreGameController::PendingOrbsKey), "40");

    Game().PayPrestigeOrbs(40);
    CrashAndRestart();
    EXPECT_FALSE(Game().ComeFromPrestige);
    EXPECT_EQ(CurrencyManager::Instance->Orb(), 40);
}

}  // namespace
}  // namespace VarnikTowerDefence
