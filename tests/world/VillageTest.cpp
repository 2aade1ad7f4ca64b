/*
 * Runs the village's buildings, popups, prestige flow and swipe detector through a started game
 * and checks wallets, saved records and button states. A test normally prepares a save, fetches
 * live objects through the fixture's lookups or the singletons, calls their methods directly, and
 * lets time run with Pass. Game state sits in shared singletons and in the save, so the order of
 * steps inside a test matters: a wallet is set to an exact amount before a purchase, and objects
 * are fetched again after a restart. Several tests repeat a call on purpose, to show that a reward
 * is paid once or a refusal changes nothing.
 */
#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "engine/ui/Node.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ItemManager.h"
#include "support/GameTest.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "towers/support/SupportSystemManager.h"
#include "world/buildings/ItemMapObject.h"
#include "world/buildings/MapObjectUIManager.h"
#include "world/buildings/MetaMapObject.h"
#include "world/buildings/MineMapObject.h"
#include "world/buildings/OrbMapObject.h"
#include "world/buildings/PrestigeMapObject.h"
#include "world/buildings/TimerBarController.h"
#include "world/buildings/popups/InfoPopupForUnlockMapObjectManager.h"
#include "world/buildings/popups/MetaMapObjectPopupManager.h"
#include "world/buildings/popups/MineMapObjectPopupManager.h"
#include "world/buildings/popups/PrestigeMapObjectPopupManager.h"
#include "world/lands/MapManager.h"
#include "world/prestige/InfoPopupForConquestManager.h"
#include "world/prestige/PrestigeOfferPopup.h"
#include "world/prestige/PrestigeRewardConfirmationPopup.h"
#include "world/village/SwipeDetector.h"

namespace VarnikTowerDefence {
namespace {

using enum MapObjectType;

class Village : public GameTest {
protected:
    // The battle is on DarkLand, and every building is open.
    void StartSettled(const Preparation& prepare = {}) {
        StartOnboarded([&](SaveData& save) {
            GoToStage(save, 14);
            for (MapData& land : save.World.Maps) {
                land.MapMode = &land == &save.World.Maps.back() ? MapModeType::BattleGround : MapModeType::Village;
                land.IsPopupShowed = land.IsPrestigeHelpShowed = true;
                for (MapObjectData& building : land.MapObjects) building.IsLocked = building.IsNew = false;
            }
            // Runs last, so a test can override what was set above, for example put one building
            // back to an unopened record.
            if (prepare) prepare(save);
        });
    }
    template <class Kind = MapObject>
    static Kind& Building(MapObjectType type) {
        // Searches land by land and returns the first match. Asking for a Kind the building
        // doesn't have throws std::bad_cast from the reference cast, so a wrong type ends the test
        // instead of yielding null.
        for (const Map* land : MapManager::Instance->Maps)
            if (MapObject* building = land->FindMapObject(type)) return dynamic_cast<Kind&>(*building);
        throw std::logic_error("no " + NameOf(type));
    }
    // Returns a reference into the given save, so it serves both to edit a save before the start
    // and to read Saved() afterwards. A missing record throws instead of returning null.
    static MapObjectData& Record(SaveData& save, MapObjectType type) {
        for (MapData& land : save.World.Maps)
            if (auto* record = FindRecord(land.MapObjects, &MapObjectData::MapObjectT, type)) return *record;
        throw std::logic_error("no record of " + NameOf(type));
    }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
    static int Owned(ItemType kind) { return ItemManager::Instance->GetItem(kind)->Amount; }
};

TEST_F(Village, AMinePaysOnlyForARunThatIsOver) {
    StartSettled();
    auto& copper = Building<MineMapObject>(CopperMine);
    MineMapObjectPopupManager& popup = *MapObjectUIManager::Instance->MinePopup;
    // Reads the button anew at each call, because the popup stays open while the test changes the
    // state behind it.
    const auto offersCollect = [&] { return popup.CollectButton->Object().IsActive(); };
    Wallet().SetGem(0);
    Wallet().SetCopper(0);

    copper.ClickObject();
    // No Pass comes between the click and this check, so the price must be ready as soon as the
    // run starts. A price of zero here would let the next call finish the run for free.
    EXPECT_GT(copper.GetNeededTimePrice(), 0) << "before the clock's next tick";
    popup.InstantCollect();
    EXPECT_FALSE(offersCollect()) << "without the gems";
    // Completes the gem mine while the popup is showing the copper mine. A popup that reacted to
    // any finished mine would offer Collect here, and the Collect below would then pay for a run
    // still in progress.
    Building<MineMapObject>(GemMine).TimedJobOnCompleted();
    EXPECT_FALSE(offersCollect()) << "when the other mine finishes";
    popup.Collect();
    EXPECT_EQ(Wallet().Copper(), 0);

    // The wallet gets exactly the price, so the zero at the end proves that the full amount was
    // taken, and taken once.
    Wallet().SetGem(copper.GetNeededTimePrice());
    popup.InstantCollect();
    EXPECT_TRUE(offersCollect());
    popup.Collect();
    // The second call finds no finished run. Copper must equal one level 1 payment, not two.
    popup.Collect();
    EXPECT_EQ(Wallet().Gem(), 0);
    EXPECT_EQ(Wallet().Copper(), copper.PaymentForLevel(1));
}

TEST_F(Village, TheWorkshopHandsOverAFinishedItemOnce) {
    StartSettled();
    auto& workshop = Building<ItemMapObject>(ItemProduct);
    const int before = Owned(ItemType::PeriodicGold);
    Wallet().SetGem(1000);
    workshop.StartProduce(ItemType::PeriodicGold);
    // The run has only just begun, so this must neither hand over the item nor clear the choice.
    workshop.Collect();
    EXPECT_EQ(workshop.CraftingItem, ItemType::PeriodicGold);
    EXPECT_EQ(Owned(ItemType::PeriodicGold), before);

    ASSERT_TRUE(workshop.CollectInstant());
    // The item is already finished but still waiting to be collected, so there is nothing left to
    // speed up and the call reports false.
    EXPECT_FALSE(workshop.CollectInstant());
    // Both attempts to start another item come while the finished one waits, one at once and one
    // after the clock has run. They must be ignored: an accepted order would leave SkipStage in
    // the record, where None is expected at the end.
    workshop.StartProduce(ItemType::SkipStage);
    Pass(1.2);
    workshop.StartProduce(ItemType::SkipStage);
    workshop.Collect();
    workshop.Collect();
    EXPECT_EQ(Owned(ItemType::PeriodicGold), before + 1);
    EXPECT_EQ(Record(Saved(), ItemProduct).CraftingItem, ItemType::None);
}

TEST_F(Village, AWorkshopsChoiceAndItsClockOutliveACrash) {
    StartSettled();
    Building<ItemMapObject>(ItemProduct).StartProduce(ItemType::SkipStage);
    Pass(1.2);
    const int left = Building<ItemMapObject>(ItemProduct).remainingTime;
    CrashAndRestart();
    Pass(1.2);
    auto& workshop = Building<ItemMapObject>(ItemProduct);
    EXPECT_EQ(workshop.CraftingItem, ItemType::SkipStage);
    // The tolerance of 2 leaves room for the 1.2 seconds that pass after the restart and for the
    // whole-number value kept in left.
    EXPECT_NEAR(workshop.remainingTime, left, 2);
}

TEST_F(Village, ARunWithoutAnItemLeavesTheWorkshopIdle) {
    StartSettled();
    Building<ItemMapObject>(ItemProduct).StartProduce(ItemType::SkipStage);
    // Clears only the item and leaves the rest of the record from the started run as it was. The
    // workshop must then offer crafting again and have nothing to finish.
    Restart([](SaveData& save) { Record(save, ItemProduct).CraftingItem = ItemType::None; });
    Pass(2);
    auto& workshop = Building<ItemMapObject>(ItemProduct);
    EXPECT_TRUE(workshop.CraftingButton->Object().IsActive());
    EXPECT_FALSE(workshop.CollectInstant());
}

TEST_F(Village, NoBuildingTakesPaymentAtItsHighestLevel) {
    StartSettled([](SaveData& save) {
        // Levels far above any maximum check two things at once: that loading brings them down to
        // MaxLevel, and that Upgrade then refuses. The purses are filled so that a refusal can't
        // be put down to a lack of funds.
        for (MapObjectType type : {CopperMine, GemMine, ItemProduct}) Record(save, type).Level = 9999;
        for (GlobalMetaData& upgrade : save.GlobalMetas) upgrade.Level = 9999;
        save.CardClass = {9999, 9999, 9999, 9999, 9999};
        save.CurData.Orb = 1e300;
    });
    Wallet().SetGem(1'000'000'000);
    for (MapObjectType type : MembersOf<MapObjectType>()) {
        MapObject& building = Building(type);
        building.Upgrade();
        EXPECT_EQ(building.CurrentLevel, building.MaxLevel) << NameOf(type);
    }
    EXPECT_EQ(Wallet().Gem(), 1'000'000'000);
    // The lowered level must also reach the save, not just the building object.
    EXPECT_EQ(Record(Saved(), GemMine).Level, Building(GemMine).MaxLevel);
}

TEST_F(Village, OrbsChangeTheNumbersOfTheBattleAtOnce) {
    // The tower gives the TowerUpgradeCostReducer row below a cost to read; that row takes the
    // first tower on the field.
    StartSettled([](SaveData& save) { PlaceTower(save, 0, TowerType::arrow, 60); });
    const auto damage = [](TowerType type) {
        return [type] { return EntityManager::Instance->GetTowerLevelOneDamage(type, 1); };
    };
    const auto level = [](GlobalMetaType type) {
        return [type] { return static_cast<double>(GlobalMetaController::Instance->GetLevel(type)); };
    };
    // Pairs a building with a number that has to rise when it is upgraded. The functions are
    // called again for each reading, so a cached value would show up as no change. Tower cost
    // falls with its upgrade and is therefore negated.
    const std::pair<MapObjectType, std::function<double()>> rising[] = {
        {PrestigeRanger, damage(TowerType::arrow)},
        {PrestigeSupport, damage(TowerType::ice)},
        {PrestigeHeavy, damage(TowerType::cannon)},
        {PrestigeDragon, [] { return CurrencyManager::GetPrestigeOfferOrbAmount(false); }},
        {GlobalGoldGain, BonusManager::GetGoldBonus},
        {EnemyHealthReducer, level(GlobalMetaType::EnemyHealthReducer)},
        {BossHealthReducer, level(GlobalMetaType::BossHealthReducer)},
        {BossSpeedReducer, level(GlobalMetaType::BossSpeedReducer)},
        {ChestEnemyChance, level(GlobalMetaType::ChestEnemyChance)},
        {TowerUpgradeCostReducer, [] { return -EntityManager::Instance->Towers().front()->Cost; }},
    };
    for (const auto& [type, number] : rising) {
        SCOPED_TRACE(NameOf(type));
        auto& building = Building<OrbMapObject>(type);
        // Taken afresh for each row, since the upgrades of earlier rows stay in force.
        const double before = number();
        // The purse is empty here, at the start and again after each row, so this upgrade must be
        // refused.
        building.Upgrade();
        EXPECT_EQ(number(), before);

        Wallet().IncreaseOrb(building.GetCost());
        EXPECT_TRUE(building.blinkBox->IsShown());
        building.Upgrade();
        EXPECT_GT(number(), before);
        EXPECT_EQ(Wallet().Orb(), 0);
        EXPECT_FALSE(building.blinkBox->IsShown());
    }
}

TEST_F(Village, AnOpenPopupFollowsTheOrbsForItsOwnBuilding) {
    // Level 5 makes the shown building dearer than the one it is compared with, which the
    // ASSERT_LT below confirms. Without that gap, no amount of orbs would pay for the other
    // building alone.
    StartSettled([](SaveData& save) {
        FindRecord(save.GlobalMetas, &GlobalMetaData::MetaType, GlobalMetaType::BossHealthReducer)->Level = 5;
        save.CardClass.HeavyClassLevel = 5;
    });
    MapObjectUIManager& ui = *MapObjectUIManager::Instance;
    struct Case {
        MapObjectType Shown, Other;
        std::function<MapObjectPopupManager&(OrbMapObject&)> Open;
    };
    // Open shows the popup and returns it. The lambdas spell out a reference return type because a
    // deduced one would be a copy, and the test would watch a button that isn't on screen.
    const Case cases[] = {{BossHealthReducer, GlobalGoldGain,
                           [&](OrbMapObject& building) -> MapObjectPopupManager& {
                               ui.MetaUIOpen(&dynamic_cast<MetaMapObject&>(building));
                               return *ui.MetaPopup;
                           }},
                          {PrestigeHeavy, PrestigeRanger, [&](OrbMapObject& stone) -> MapObjectPopupManager& {
                               ui.PrestigeUIOpen(&dynamic_cast<PrestigeMapObject&>(stone));
                               return *ui.PrestigePopup;
                           }}};
    for (const auto& [shown, other, open] : cases) {
        SCOPED_TRACE(NameOf(shown));
        auto& building = Building<OrbMapObject>(shown);
        const double cheaper = Building<OrbMapObject>(other).GetCost();
        ASSERT_LT(cheaper, building.GetCost());
        // Fetched once and kept, so the checks below pass only if the open popup refreshes its own
        // button as the orbs change.
        const Button& upgrade = *open(building).UpgradeButton;
        EXPECT_FALSE(upgrade.IsInteractable());

        Wallet().IncreaseOrb(cheaper);
        EXPECT_FALSE(upgrade.IsInteractable()) << "the other building can be paid";
        // Tops the purse up to the exact cost. With costs of 3 and 8, the purse goes 3, then 8,
        // then 4 after the halving: refused, allowed, refused.
        Wallet().IncreaseOrb(building.GetCost() - cheaper);
        EXPECT_TRUE(upgrade.IsInteractable());
        Wallet().DecreaseOrb(Wallet().Orb() / 2);
        EXPECT_FALSE(upgrade.IsInteractable());
        // Empties the purse and closes the popup, so that the next case starts with an
        // unaffordable upgrade.
        Wallet().DecreaseOrb(Wallet().Orb());
        ui.Close();
    }
}

TEST_F(Village, TheSlasherStoneSharpensEverySwipeByWhatItShows) {
    StartSettled();
    auto& stone = Building<PrestigeMapObject>(PrestigeSlasher);
    SupportSystemManager& support = *SupportSystemManager::Instance;
    WaveManager::Instance->CurrentSwipeDamage = 200;
    // Called after the base damage of 200 is set, so that the slasher is worked out from that
    // base.
    support.UpdateCurrentSlasher();
    // The stone's bonus is 1.05 a level in single precision, a hair under 1.05.
    const std::tuple<int, std::string, double> levels[] = {
        {1, "0 %", 200}, {2, "5 %", 210}, {3, "10.2 %", 221}, {6, "27.6 %", 256}};
    // The bonus compounds from level 2 on, and damage is rounded up. Level 6 has five steps: 1.05
    // to the fifth is about 1.2763, shown as 27.6 %, and 200 times that is 255.26, so 256. Rows
    // must stay in ascending order, because the stone keeps its level from one row to the next.
    for (const auto& [level, shown, damage] : levels) {
        while (stone.CurrentLevel < level) {
            Wallet().IncreaseOrb(stone.GetCost());
            stone.Upgrade();
        }
        SCOPED_TRACE(level);
        ASSERT_EQ(CardManager::Instance->GetSlasherClassLevel(), level);
        EXPECT_EQ(stone.hitRatioText->Text(), shown);
        EXPECT_EQ(support.OnSlashActionCompleted().SlashDamage, damage) << "at once";
        // Hands in the plain base again. The bonus must apply to it once: at level 2 that gives
        // 210, whereas boosting the already boosted 210 would give 221.
        support.SetSlasherDamage(200);
        EXPECT_EQ(support.OnSlashActionCompleted().SlashDamage, damage) << "in the next wave";
    }
}

TEST_F(Village, AnAnnouncementLeadsToItsBuildingAlsoFromTheVillage) {
    // Replaces the whole record, so the fields not named here fall back to their defaults and the
    // opening done by StartSettled is undone for this mine.
    StartSettled([](SaveData& save) { Record(save, GemMine) = {.MapObjectT = GemMine, .Level = 1}; });
    MapObject& mine = Building(GemMine);
    CoreGameController::Instance->ToggleVillageMode(false, true);
    // Reaching the unlock stage isn't enough by itself; the following lock update is what raises
    // the announcement.
    Saved().StageDat.MaxStage = mine.UnlockLevel;
    MapManager::Instance->UpdateMapsLockStatus(false);
    ASSERT_TRUE(InfoPopupForUnlockMapObjectManager::Instance->ParentCanvas->IsActive());
    InfoPopupForUnlockMapObjectManager::Instance->Close();
    EXPECT_TRUE(CoreGameController::Instance->IsVillage());
    EXPECT_EQ(MapManager::Instance->CurrentVillageMap()->MapId, mine.MapID());

    EXPECT_TRUE(mine.CurrentFingerObject->IsActive());
    mine.ClickObject();
    Pass(1.5);
    // The first click uses up the finger and opens the mine for use, but must not bring up the
    // mine's own popup as well.
    EXPECT_FALSE(mine.IsLocked || mine.CurrentFingerObject || MapObjectUIManager::Instance->IsActive_MapObjectUI());
}

TEST_F(Village, ADoubledPrestigeCostsItsGemsAndPaysOnceEvenAfterQuitting) {
    StartSettled();
    Pass(2);
    // One gem short, so the single gem added while the offer is open has to enable the button.
    Wallet().SetGem(metaManager::current->getDoublePrestigeOfferGemPrice() - 1);
    PrestigeOfferPopup& offer = *PrestigeOfferPopup::Instance;
    offer.Open(3.5);
    EXPECT_FALSE(offer.DoubleButton->IsInteractable());
    Wallet().IncreaseGem(1, false);
    ASSERT_TRUE(offer.DoubleButton->IsInteractable());
    offer.OnDoubleClicked();
    // Checked in the save before any time passes, so quitting right after the click can't give the
    // gems back.
    EXPECT_EQ(Saved().CurData.Gem, 0);
    Pass(12);

    Restart();
    // The unconfirmed reward has to come back after the restart. Doubling 3.5 gives 7 orbs, and
    // the second click must add nothing, or the wallet would hold 14.
    PrestigeRewardConfirmationPopup::Instance->OnConfirmClicked();
    PrestigeRewardConfirmationPopup::Instance->OnConfirmClicked();
    CrashAndRestart();
    EXPECT_EQ(Wallet().Orb(), 7);
    EXPECT_FALSE(PrestigeRewardConfirmationPopup::Instance->ParentCanvas->IsActive());
    EXPECT_EQ(StageController::Instance->StageIndex(), 1);
    // Prestige sends the battle back to stage 1 but keeps the highest stage reached.
    EXPECT_EQ(StageController::MaxStage(), 14);
}

TEST_F(Village, AConquestCutShortByACrashIsCelebratedAtTheNextStartAndOnlyThen) {
    StartOnboarded([](SaveData& save) { GoToStage(save, 20); });
    // Waits up to 4 seconds for the message and tells whether it appeared, so the same check
    // serves for the expected celebrations and for its absence at the end.
    const auto victory = [this] { return PassUntil([] { return Shows("You have conquered GreenLand"); }, 4); };
    CoreGameController::Instance->MakePrestige(5);
    Pass(5);
    CrashAndRestart();
    PrestigeRewardConfirmationPopup::Instance->OnConfirmClicked();
    ASSERT_TRUE(victory()) << "after a crash in the dragon's scene";
    CrashAndRestart();
    ASSERT_TRUE(victory()) << "after a crash on the popup";
    InfoPopupForConquestManager::Instance->ContinueButtonPressed();
    // Too short for the village to settle, so the crash that follows must still bring the
    // celebration back. The longer wait of 11 further down lets it finish and clears NewMapOpened.
    Pass(4);
    CrashAndRestart();
    ASSERT_TRUE(victory()) << "after a crash while the village settles";
    EXPECT_EQ(Wallet().Orb(), 5);
    InfoPopupForConquestManager::Instance->ContinueButtonPressed();
    Pass(11);
    EXPECT_FALSE(MapManager::NewMapOpened());
    Restart();
    EXPECT_FALSE(victory());
    EXPECT_EQ(MapManager::Instance->CurrentBattleMap()->MapT, MapType::SnowLand);
    // The orbs are granted once, however many times the scene is replayed.
    EXPECT_EQ(Wallet().Orb(), 5);
}

TEST_F(Village, ASwipeIsQuickAndLongerThanTwentyPixels) {
    StartSettled();
    struct Case {
        Vec2 Travel;
        double Seconds;
        std::optional<SwipeDirection> Expected;
    };
    // Length is judged per axis: 20 by 20 is refused although its diagonal is about 28 pixels,
    // while 21 on one axis is enough. On a tie, as in 30 by 30, the horizontal direction wins. The
    // time limit lies between 0.9 and 1.1 seconds.
    const Case cases[] = {{{0, 25}, 0.9, SwipeDirection::Up},
                          {{0, 25}, 1.1, {}},
                          {{20, -20}, 0.1, {}},
                          {{30, -30}, 0.1, SwipeDirection::Right},
                          {{-5, -21}, 0.1, SwipeDirection::Down}};
    SwipeDetector& detector = *SwipeDetector::Instance;
    std::optional<SwipeDirection> seen;
    detector.OnSwipe.Subscribe(&detector, [&](const SwipeData& swipe) { seen = swipe.Direction; });
    for (const auto& [travel, seconds, expected] : cases) {
        // Without this, a refused swipe would still show the direction of the previous case.
        seen.reset();
        // Travel is measured from fingerUpPosition to fingerDownPosition, so the end point goes
        // into the latter, and a positive Y means up.
        detector.fingerUpPosition = {};
        detector.fingerDownPosition = travel;
        // Backdates the start instead of waiting, so the cases take no real time.
        detector.startTime = Time::RealNow() - seconds;
        detector.DetectSwipe();
        EXPECT_EQ(seen, expected) << travel.X << "," << travel.Y << " in " << seconds;
    }
}

TEST_F(Village, ATimerBarShowsTheShareThatHasPassed) {
    StartSettled();
    LoadingBarManager& bar = *Building<MineMapObject>(GemMine).TimerBarController->loadingBar;
    // The first argument is the time left: 150 of 600 remain, so 1 - 150/600 = 0.75 has passed.
    // That value is exact in floating point, which allows a comparison for equality.
    bar.FillTimerBar(150, 600);
    EXPECT_EQ(bar.LoadingBar->FillAmount, 0.75f);
    // A job without a duration must give an empty bar rather than the result of dividing zero by
    // zero.
    bar.FillTimerBar(0, 0);
    EXPECT_EQ(bar.LoadingBar->FillAmount, 0);
}

}  // namespace
}  // namespace VarnikTowerDefence
