/*
 * Covers what falls on the field and what cuts across it: coins, a boss chest and the slasher.
 * Coins pay by a touch, after a wait or when the game closes, and the tests compare exact sums.
 * Slashes come in as finger moves or as direct calls to the support system.
 */
#include "battle/CoreGameController.h"
#include "data/save/SaveLoadManager.h"
#include "hud/InGameUI.h"
#include "towers/FieldTest.h"
#include "towers/field/CollectableGold.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/support/SupportSystemManager.h"

namespace VarnikTowerDefence {
namespace {

class Drops : public FieldTest {
protected:
    static CollectableGoldManager& Field() { return *CollectableGoldManager::Instance; }
};

TEST_F(Drops, ACoinPaysWhenTouchedOrAfterItsWaitButNotDuringAPause) {
    Field().DropGold(7, SpotPlace(0));
    Pass(1);
    Tap(OnScreen(Scene::Find("Coin")->Position().XY()));
    Pass(0.5);
    EXPECT_EQ(Gold(), 7);

    Field().DropGold(3, SpotPlace(0));
    // At 5.4 seconds the coin is just short of paying by itself. The two paused seconds must not
    // count, and half a second more completes the wait.
    Pass(5.4);
    CoreGameController::Instance->StopGame(false);
    Pass(2);
    EXPECT_EQ(Gold(), 7);
    CoreGameController::Instance->ContinueGame();
    Pass(0.5);
    EXPECT_EQ(Gold(), 10);
}

TEST_F(Drops, NoGoldIsLostOrDoubledWhenMoreCoinsFallThanThereAre) {
    for (int coin = 1; coin <= 120; ++coin) {
        // Each coin has a different worth, so the sum of 1 to 120, which is 7260, shows a coin
        // that is lost or paid twice.
        Field().DropGold(coin, SpotPlace(0));
        if (coin == 50) Pass(5.7);
    }
    Pass(7);
    EXPECT_EQ(Gold(), 120 * 121 / 2);
}

TEST_F(Drops, ClosingTheGamePaysTheCoinsThatFallLieOrFly) {
    Field().DropGold(100, SpotPlace(0));
    Pass(3);
    // At the restart the three coins are 5.6, 2.6 and 0 seconds old, so each is in another phase
    // and none has paid.
    Field().DropGold(20, SpotPlace(0));
    Pass(2.6);
    Field().DropGold(3, SpotPlace(0));
    ASSERT_EQ(Gold(), 0);
    Restart();
    EXPECT_EQ(Gold(), 123);
}

TEST_F(Drops, ABossChestIsSavedUntilItIsOpened) {
    auto& save = *SaveLoadManager::Instance->SaveData();
    Field().DropChest(ChestType::Boss, SpotPlace(0), false, 10);
    EXPECT_TRUE(save.Chests.empty()) << "too early in the game";

    save.StageDat.MaxStage = 50;
    Field().DropChest(ChestType::Boss, SpotPlace(0), false, 20);
    // Unlike a coin, a chest does not settle by waiting: its record stays until the tap.
    Pass(10);
    ASSERT_EQ(save.Chests.size(), 1U);
    Tap(OnScreen(Scene::Find("FieldChest")->Position().XY()));
    EXPECT_TRUE(save.Chests.empty());
    EXPECT_FALSE(Scene::Find("FieldChest"));
}

TEST_F(Drops, OnlyAMovingFingerCuts) {
    SupportSystemManager::Instance->SetSlasherDamage(10.2);
    const Enemy& enemy = Dummy(SpotPlace(0), 100);
    const Vec2 body = OnScreen(enemy.BodyCentre());
    Press(body - Vec2{200, 0});
    // Steps of 5 reach the body too slowly to cut. The jump of 11 in one frame does, and a damage
    // of 10.2 takes 11 health, so it is rounded up.
    for (float x = -195; x <= 0; x += 5) Drag(body + Vec2{x, 0});
    EXPECT_EQ(enemy.Health, 100);
    Drag(body + Vec2{11, 0});
    EXPECT_EQ(enemy.Health, 89);
}

TEST_F(Drops, TheSlasherRollsItsAttributeAndFillsALongerBarEachTime) {
    SupportSystemManager& support = *SupportSystemManager::Instance;
    InGameUI::Instance->SetSlasherUI(true);
    support.SetCurrentSlasher(SlasherType::poison);
    support.SetSlasherDamage(50);
    Slasher& slasher = *support.CurrentSlasher;
    // The real chance is one point above this field: 99 gives every hit the attribute, while 0
    // further down gives about 50 in 5000.
    slasher.slashInfo.AttributreProb = 99;
    for (int hit = 0; hit < 100; ++hit) ASSERT_TRUE(support.OnSlashActionCompleted().IsAttributeAvailable);
    EXPECT_NEAR(slasher.slashInfo.AttributeDamage, 10, 1e-6);
    EXPECT_EQ(slasher.SlasherHitCount, 0);
    EXPECT_EQ(slasher.maxHitCount, 130);

    // With the bar hidden, hits still roll the attribute but no longer fill it, so the count stays
    // at zero.
    InGameUI::Instance->SetSlasherUI(false);
    slasher.slashInfo.AttributreProb = 0;
    int poisoned = 0;
    for (int hit = 0; hit < 5000; ++hit) poisoned += support.OnSlashActionCompleted().IsAttributeAvailable;
    EXPECT_NEAR(poisoned, 50, 25);
    EXPECT_EQ(slasher.SlasherHitCount, 0);
}

}  // namespace

}  // namespace VarnikTowerDefence
