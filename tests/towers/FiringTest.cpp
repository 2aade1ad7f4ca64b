/*
 * Checks what towers, shots, mines and timed items do to enemies as frames pass. The tests place
 * motionless targets, let towers fire by themselves and then read health and status. A hit lands
 * some frames after the tower has decided on it, so StopTower is called where one shot must be
 * judged alone.
 */
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "towers/FieldTest.h"
#include "towers/items/FastForwardItem.h"
#include "towers/items/FreezeItem.h"
#include "towers/items/MineItem.h"
#include "towers/projectiles/Projectile.h"
#include "towers/projectiles/ShotTemplates.h"
#include "towers/support/Skill.h"

namespace VarnikTowerDefence {
namespace {

using Firing = FieldTest;
using enum TowerType;

// The same as the default health of Dummy, so any loss is measured from it.
constexpr double FullHealth = 1e9;

TEST_F(Firing, EveryKindDoesItsOwnThingToItsTargetAndItsNeighbour) {
    for (const TowerType type : MembersOf<TowerType>()) {
        SCOPED_TRACE(NameOf(type));
        // A golden type has to act like its plain base, so the expectations below ask only for the
        // base.
        const TowerType base = BaseTowerType(type);
        TowerUnit& tower = Build(type);
        // Scaled to the tower, so that one shot never kills, whatever the type's damage.
        const double health = tower.Damage * 1000;
        const Vec2 place = SpotPlace(0) + Vec2{1, 0};
        Enemy &target = Dummy(place, health), &neighbour = Dummy(place + Vec2{0.4f, 0}, health);
        ASSERT_TRUE(PassUntil([] { return ShotCount() > 0; }, 1));
        // Stops at the first shot; the time that follows lets it land without a second one.
        tower.StopTower();
        Pass(1.5);

        const bool splashes = base == cannon || base == poison || base == rocket;
        // The health lost to poison is not compared here, only the poisoned state. For the others
        // that splash, the neighbour takes 0.8 of the damage.
        if (base != poison) {
            EXPECT_NEAR((health - target.Health) / tower.Damage, tower.Dratio, 1e-6);
            EXPECT_NEAR((health - neighbour.Health) / tower.Damage, splashes ? 0.8 : 0, 1e-6);
        }
        EXPECT_EQ(neighbour.IsPoisoned(), base == poison);
        EXPECT_EQ(target.SlowDownTime > 0 && target.SpeedFactor < 1, base == ice);
        EXPECT_EQ(target.curseDamageRatio, base == curse ? 1.5 : 1);
        EXPECT_EQ(target.Object().Position().XY() != place, base == teleport);
        EXPECT_EQ(ShotCount(), 0);
        // Both enemies leave, or the next type might aim at the old ones.
        target.DestroyEnemy();
        neighbour.DestroyEnemy();
    }
}

TEST_F(Firing, ATowerKeepsItsRateAndRangeAndRestsWhilePaused) {
    TowerUnit& tower = Build(ice);
    const Enemy& beyond = Dummy(SpotPlace(0) + Vec2{tower.Range + 0.05f, 0});
    const Enemy& within = Dummy(SpotPlace(0) - Vec2{tower.Range - 0.05f, 0});
    // The first shot comes at once and one more after each interval, so 9.7 intervals give 10
    // hits. The five intervals spent paused must add none.
    Pass(tower.FireRate * 9.7);
    EntityManager::Instance->SetEntitiesStatus(false);
    Pass(tower.FireRate * 5);
    EXPECT_NEAR((FullHealth - within.Health) / tower.Damage, 10, 1e-3);
    EXPECT_EQ(beyond.Health, FullHealth);
}

TEST_F(Firing, ADoomedEnemyIsLeftAloneUntilItsShotFailsOrIsCancelled) {
    const TowerUnit& tower = Build(cannon);
    // Half the damage of a shot, so the enemy counts as doomed while the shell is still on its
    // way.
    Enemy& enemy = Dummy(SpotPlace(0) + Vec2{1, 0}, tower.Damage / 2);
    Pass(0.3);
    ASSERT_TRUE(enemy.IsEnemyGoingToDie);
    // Now the shell cannot kill. The mark has to be lifted when it lands, or towers would go on
    // passing over a living enemy.
    enemy.Health = FullHealth;
    Pass(0.7);
    EXPECT_LT(enemy.Health, FullHealth);
    EXPECT_FALSE(enemy.IsEnemyGoingToDie);
    enemy.DestroyEnemy();

    // A card's upgrade replaces the tower between its decision and the launch.
    for (const TowerType type : {ice, arrow}) {
        EntityManager::Instance->DeleteTowers();
        const Handle<TowerUnit> outgrown = &Build(type, 0, 7);
        Enemy& doomed = Dummy(SpotPlace(0) + Vec2{1, 0}, outgrown->Damage / 4);
        // Four frames are enough for the tower to choose its target and mark it.
        Step(4);
        ASSERT_TRUE(doomed.IsEnemyGoingToDie);
        // The old tower goes, so its handle turns empty, and its cancelled shot must release the
        // enemy. Otherwise the new tower, still at level 7, would leave it alone.
        EntityManager::Instance->OnEvolveTowers(type);
        EXPECT_FALSE(outgrown);
        EXPECT_EQ(EntityManager::Instance->Towers().front()->SessionLevel, 7);
        Pass(1);
        EXPECT_FALSE(doomed.IsActive) << NameOf(type);
    }
}

TEST_F(Firing, AStraightShotIsWastedOnALostTargetButAShellStillBursts) {
    for (const TowerType type : {curse, cannon}) {
        TowerUnit& tower = Build(type);
        const Vec2 place = SpotPlace(0) - Vec2{0, 1.2f};
        // Both stand on the same point, so the bystander shows whether the shot still does harm
        // where the target was: the shell does, the curse does not.
        Enemy &target = Dummy(place), &bystander = Dummy(place);
        Pass(0.2);
        ASSERT_EQ(ShotCount(), 1);
        tower.StopTower();
        target.DestroyEnemy();
        Pass(1);
        EXPECT_EQ(ShotCount(), 0);
        EXPECT_EQ(bystander.Health < FullHealth, type == cannon);
        EXPECT_FALSE(bystander.IsCursed());
        bystander.DestroyEnemy();
    }
}

TEST_F(Firing, AShotLandsEvenWhenItsStepIsLongerThanItsWay) {
    Build(musketeer);
    const Enemy& enemy = Dummy(SpotPlace(0) + Vec2{1, 0});
    // A frame now counts for 12/60 = 0.2 seconds, so a quick shot could pass its target within one
    // step.
    Time::SetScale(12);
    Step(8);
    EXPECT_LT(enemy.Health, FullHealth);
}

TEST_F(Firing, APreviewOnlyStandsThere) {
    SetGold(1e12);
    EntityManager::Instance->CreateFakeTower(0, 1, SpotPlace(0), cannon);
    // An enemy in reach and gold for an upgrade would tempt a real tower to fire and show its
    // arrow. The preview must also leave the type free to build.
    Dummy(SpotPlace(0));
    Pass(0.4);
    EXPECT_EQ(ShotCount(), 0);
    EXPECT_FALSE(Scene::Find("UpgradeArrow"));
    EXPECT_TRUE(EntityManager::Instance->IsTowerAvailable(cannon));
    EXPECT_TRUE(EntityManager::Instance->GetCurrentTowerInfos().empty());
}

TEST_F(Firing, AMineExplodesOnceAndHurtsLessWithDistance) {
    const Vec2 place = SpotPlace(0);
    const Handle<MineItem> mine = Scene::Add<MineItem>("Mine");
    mine->Object().SetPosition(place);
    mine->Init("fx/mine");
    const Enemy &near = Dummy(place + Vec2{0.22f, 0}, 1000), &far = Dummy(place + Vec2{1, 0}, 1000),
                &safe = Dummy(place + Vec2{2, 0}, 1000);
    // The mine is still waiting at 0.3 seconds and has gone off by 0.7. It takes 160 health at a
    // distance of 0.22, 100 at 1 and nothing at 2.
    Pass(0.3);
    EXPECT_EQ(near.Health, 1000);
    Pass(0.4);
    EXPECT_NEAR(near.Health, 840, 0.01);
    EXPECT_EQ(far.Health, 900);
    EXPECT_EQ(safe.Health, 1000);
    EXPECT_FALSE(mine);
}

TEST_F(Firing, TimedFieldItemsEndByThemselves) {
    const Handle<InGameItem> freeze = Scene::Add<FreezeItem>("Freeze"), haste = Scene::Add<FastForwardItem>("Haste");
    freeze->Init("fx/freeze");
    haste->Init("icons/fast_forward");
    // The haste ends between 9.9 and 10.1 seconds of the test's clock, although game time runs at
    // three times the speed meanwhile.
    Pass(9.9);
    EXPECT_FALSE(freeze);
    EXPECT_EQ(Time::Scale(), 3);
    Pass(0.2);
    EXPECT_FALSE(haste);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Firing, AnArrowRainKillsEveryEnemy) {
    ArrowRainSkill rain;
    rain.SkillProjectile = ShotTemplate(Content::Load("content/towers.json")["Shots"]["arrow"]);
    const Enemy &first = Dummy(SpotPlace(0), 1e20), &second = Dummy(SpotPlace(1), 1e20);
    rain.ExecuteSkill();
    Pass(4);
    EXPECT_FALSE(first.IsActive || second.IsActive);
    // mLog reaches back to the start of the test, so the count covers everything logged since
    // then.
    EXPECT_EQ(std::ranges::count_if(mLog, [](const std::string& line) { return line.find("time : ") != line.npos; }),
              4);
}

}  // namespace

}  // namespace VarnikTowerDefence
