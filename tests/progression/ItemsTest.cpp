/*
 * Checks the three kinds of item: permanent ones that are upgraded, timed ones that run out, and
 * ones used by a click. Upgrade and Use act on the item itself, and the tests then read the effect
 * where the battle takes it from: the bonuses, the attack speed or the time scale. Pass lets time
 * go by in the running game, Away stands for an absence, and Reload saves and builds the scene
 * again, so that only saved state survives.
 */
#include "app/scenes/MainScene.h"
#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "progression/ProgressionTest.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "progression/items/ItemManager.h"
#include "progression/items/PeriodicItemsPopupManager.h"

namespace VarnikTowerDefence {

namespace {

// Items act on the battle, so these run in the whole main scene.
class ItemsTest : public ProgressionTest {
protected:
    ItemsTest() {
        // The order matters: the tuning goes over the shipped document, and the result must be in
        // the stored cache before the scene is built, because its managers read their numbers from
        // there. The gems are set last, on the wallet of the new scene.
        UseShippedDocument();
        Tune("item", R"({"damageBonus": {"factor": 1.5}, "atackSpeed": {"factor": 1.25}, "goldBonus": {"factor": 2},
            "goldBag": {"factor": 40}, "periodicDamage": {"factor": 3, "duration": 600},
            "periodicGold": {"factor": 5, "duration": 86400}, "attackSpeedTier1": {"duration": 2},
            "fastForwardTier1": {"factor": 2, "duration": 3}, "fastForwardTier3": {"duration": 5}})");
        CompleteDocument();
        mPlatform.Stored.Set(metaManager::CacheKey, mDocument.Dump());
        LoadScene(App::BuildMainScene);
        Wallet().SetGem(100);
    }

    void Reload() {
        Saves().Save();
        LoadScene(App::BuildMainScene);
    }

    static ItemManager& Inventory() { return *ItemManager::Instance; }
    static ActivePeriodicItemsManager& Timers() { return *ActivePeriodicItemsManager::Instance; }
    static CoreGameController& Battle() { return *CoreGameController::Instance; }
    template <class Behaviour>
    static Behaviour& Of(std::vector<Behaviour>& list, ItemType kind) {
        // A kind missing from the list gives an index equal to the list's size, for which at()
        // throws instead of reading past the end.
        return list.at(std::ranges::find(list, kind, &BaseItem::Kind) - list.begin());
    }
    static void Use(ItemType kind, int price = 0) { Of(Inventory().PeriodicItemList, kind).Use(price, nullptr); }
    static void Upgrade(ItemType kind, int price = 0) { Of(Inventory().PermenantItemList, kind).Upgrade(price); }
};

}  // namespace

TEST_F(ItemsTest, AFreeUnitGoesBeforeGemsAndWhatCannotBePaidIsRefused) {
    Inventory().IncreaseAmount(ItemType::DamageBonus, 1);
    // The first upgrade uses the free unit and leaves the 100 gems. The second pays 60, and the
    // factors multiply: 1.5 * 1.5 = 2.25. The third would need 60 of the remaining 40, so neither
    // gems nor bonus change.
    for (const auto& [gems, bonus] : {std::pair{100, 1.5}, {40, 2.25}, {40, 2.25}}) {
        Upgrade(ItemType::DamageBonus, 60);
        EXPECT_EQ(Wallet().Gem(), gems);
        EXPECT_DOUBLE_EQ(BonusManager::GetDamageBonus(), bonus);
    }
    // A timed item that can't be paid for starts no timer.
    Use(ItemType::PeriodicDamage, 60);
    EXPECT_TRUE(Timers().GetActivePeriodicItems().empty());
}

TEST_F(ItemsTest, AGoldBagCostsBothAUseAndGems) {
    ClickUseItem& bag = Of(Inventory().ClickUseItemList, ItemType::GoldBag);
    // Cleared so that the unit added next is the only one. It can't be used at a price of 101, as
    // the wallet holds 100.
    Inventory().SetPreAmount(ItemType::GoldBag, 0);
    Inventory().IncreaseAmount(ItemType::GoldBag, 1);
    EXPECT_FALSE(bag.CanUse(101));
    bag.Use(30, nullptr);
    // No unit is left, so this use is logged and takes no gems: 70 remain, not 40.
    bag.Use(30, nullptr);
    EXPECT_EQ(Wallet().Gem(), 70);
    EXPECT_EQ(bag.ItemInfo->PreAmount, 0);
    EXPECT_TRUE(Logged("Illegal Item Use:GoldBag"));
}

TEST_F(ItemsTest, TiersAddUpOnOneTimerThatRunsInRealTime) {
    // The tiers last 3 and 5 seconds and share one timer of 8. After 6.8 seconds it still runs,
    // though a restart of the timer at the second use would have ended it at 6. At 9.1 it is over.
    // Counted in game time at double speed, it would have ended far sooner.
    Use(ItemType::FastForwardTier1);
    Pass(1);
    Use(ItemType::FastForwardTier3);
    EXPECT_EQ(Timers().GetActivePeriodicItems(), std::vector<std::string>{"Fast Forward"});
    Pass(5.8);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(Timers().PeriodicItemButon->IsShown());
    Pass(2.3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Inventory().IsFastForward());
    EXPECT_FALSE(Timers().PeriodicItemButon->IsShown());
}

TEST_F(ItemsTest, AFastForwardLeavesTheVillageAtItsOwnPaceAndWaitsForTheBattle) {
    // The second argument puts the game into the village. The timer is running there, but the
    // speed applies only once the battle is back, and returning from an absence mustn't apply it
    // early either. One second away leaves some of the 3.
    Battle().ToggleVillageMode(false, true);
    Use(ItemType::FastForwardTier1);
    EXPECT_EQ(Time::Scale(), 1);
    Away(1);
    EXPECT_EQ(Time::Scale(), 1) << "back from an absence";
    Battle().ToggleVillageMode(false, false);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(ItemsTest, TimersOutlastARestartAndGoOnWhileAway) {
    Use(ItemType::PeriodicDamage);
    Use(ItemType::PeriodicGold);
    // 86400 seconds are exactly one day, read before any time has passed.
    EXPECT_EQ(Timers().GetTimeText(ItemType::PeriodicGold), "1d - 00:00:00");
    Reload();
    EXPECT_EQ(BonusManager::GetDamageBonus(), 3);

    // An hour outlasts the 600 seconds of the damage item, whose EpochTime goes back to 0, the
    // mark of an item that isn't running. The gold item keeps 86400 - 3600 = 82800 seconds.
    Away(3600);
    EXPECT_EQ(BonusManager::GetDamageBonus(), 1);
    EXPECT_EQ(BonusManager::GetGoldBonus(), 5);
    EXPECT_EQ(Inventory().GetItem(ItemType::PeriodicDamage)->EpochTime, 0);
    EXPECT_EQ(Timers().GetActivePeriodicItems(), std::vector<std::string>{"Gold Rush"});
    EXPECT_NEAR(Inventory().GetRemainingTime(ItemType::PeriodicGold), 82800, 1);
}

TEST_F(ItemsTest, ThePermanentAttackSpeedOutlastsTheTimedOneAndARestart) {
    Upgrade(ItemType::AttackSpeed);
    Use(ItemType::AttackSpeedTier1);
    // The timed item doubles the permanent 1.25. When its 2 seconds are over, only its own share
    // may go.
    EXPECT_EQ(Battle().GetAttackSpeed(), 2.5f);
    Pass(2.1);
    EXPECT_EQ(Battle().GetAttackSpeed(), 1.25f);
    Reload();
    EXPECT_EQ(Battle().GetAttackSpeed(), 1.25f);
}

TEST_F(ItemsTest, TheLastTimerResumesTheBattleOnlyIfItsOwnPopupPausedIt) {
    Use(ItemType::AttackSpeedTier1);
    // Opening this popup pauses the battle. The timer runs on, and its end closes the popup and
    // lets the battle resume.
    Timers().Popup->Open();
    Pass(2.1);
    EXPECT_FALSE(Timers().Popup->IsShown());
    EXPECT_TRUE(Battle().IsGamePlaying());

    Use(ItemType::AttackSpeedTier1);
    // Here something other than the popup stopped the battle, so the timer's end must leave it
    // stopped.
    Battle().StopGame(false);
    Pass(2.1);
    EXPECT_FALSE(Battle().IsGamePlaying());
}

TEST_F(ItemsTest, ASaveOfAnotherVersionLosesNothing) {
    Saved().Items = {{"from_the_future", true, 2, 9}, {"item_gold_bonus", true, 0, 3}};
    Reload();
    // The unknown entry is one of the 19 and keeps its place and its amount.
    EXPECT_EQ(Saved().Items.size(), 19u);
    EXPECT_EQ(Saved().Items.front().Amount, 9);
    EXPECT_EQ(Inventory().GetItem(ItemType::GoldBonus)->Amount, 3);
    // Three units are held but none has been spent on an upgrade, so the bonus stays at 1.
    EXPECT_EQ(BonusManager::GetGoldBonus(), 1);
    EXPECT_EQ(Inventory().ClickUseItemList.size() + Inventory().PeriodicItemList.size() +
                  Inventory().PermenantItemList.size(),
              14u);
}

}  // namespace VarnikTowerDefence
