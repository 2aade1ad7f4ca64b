/*
 * Buys spots, towers and upgrades mostly by taps and holds, with the gold set to the amount under
 * test, then checks the wallet, the levels, the save and the texts on screen. The first paid tap
 * on a spot unlocks it, the next one opens its choice of towers, and a tap on a standing tower
 * opens its upgrade button.
 */
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "engine/ui/Widget.h"
#include "towers/EntityManager.h"
#include "towers/FieldTest.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "towers/spots/TowerPoint.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

using enum TowerType;

class Buying : public FieldTest {
protected:
    static TowerPoint& Spot(int id) { return *MapManager::Instance->CurrentBattleMap()->TowerPoints[id]; }
    static int EntryOf(TowerType type) {
        // The index of an entry in PopUpInfos also names its button, as in Choice3, and is what
        // TryBuildingTower takes. A type without an entry gives the index one past the end.
        const auto& entries = MapManager::Instance->PopUpInfos;
        return static_cast<int>(std::ranges::find(entries, static_cast<int>(type), &WorldSpacePopUpInfo::InfoId) -
                                entries.begin());
    }
    static std::string Choice(TowerType type) { return fmt::format("Choice{}", EntryOf(type)); }
    void TapSpot(int id) {
        Tap(OnScreen(SpotPlace(id)));
        Pass(0.4);
    }
    void Hold(std::string_view name, double seconds) {
        // The point is taken once, before the press, so the release lands on the same place even
        // if the widget has moved or gone.
        const Vec2 point = Scene::Find(name)->AsWidget()->ScreenRect().Centre();
        Press(point);
        Pass(seconds);
        Release(point);
    }
    static bool PopUpIsOpen() { return WorldSpacePopUpManager::Instance->CurrentProvider() != nullptr; }
};

TEST_F(Buying, ASpotAndItsTowerCostExactlyTheirPricesAndAreSaved) {
    // One gold short must be refused; the exact price must be taken to the last coin.
    SetGold(Spot(2).Price - 1);
    TapSpot(2);
    EXPECT_TRUE(Shows("Not Enough Gold to Unlock Base"));
    SetGold(Spot(2).Price);
    TapSpot(2);
    EXPECT_EQ(Gold(), 0);

    TapSpot(2);
    TapNamed(Choice(cannon));
    EXPECT_TRUE(Shows("Not enough Gold!"));
    SetGold(EntityManager::Instance->GetInitialTowerCost(cannon));
    TapNamed(Choice(cannon));
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(PopUpIsOpen() || Spot(2).IsActive);
    const auto& save = *SaveLoadManager::Instance->SaveData();
    EXPECT_TRUE(FindRecord(save.TowerPoints, &TowerPointData::Id, 2)->Unlocked);
    EXPECT_EQ(FindRecord(save.Towers, &TowerData::Id, 2)->Type, cannon);
}

TEST_F(Buying, LockedAndUsedTowersCannotBeBuiltHoweverTheyAreAskedFor) {
    Build(ice, 0);
    Spot(2).Unlock();
    SetGold(1e200);
    TapSpot(2);
    // The ice tower already stands on spot 0, and the card of golden_ice was left locked by the
    // set-up. Gold is plentiful, so price cannot be the reason for a refusal.
    for (const TowerType type : {ice, golden_ice}) {
        Hold(Choice(type), 1);
        // Goes past the button, so the spot itself has to refuse too.
        Spot(2).TryBuildingTower(EntryOf(type));
    }
    EXPECT_TRUE(PopUpIsOpen());
    EXPECT_EQ(EntityManager::Instance->Towers().size(), 1U);
}

TEST_F(Buying, TenLevelsComeAtOnceOnlyWithGoldAndLevelsToSpare) {
    const double margin = metaManager::current->getDoubleMeta("global:multipleLevelTowerUpgradeCoeff");
    const int top = metaManager::current->getMaxTowerLevel();
    // Ten levels are sold only when the gold reaches their price times the margin, and only far
    // enough below the top: top - 22 still gets ten, top - 21 gets one. The margin is a condition
    // and not a charge, so the wallet loses just the plain price.
    const struct {
        int Level;
        double GoldInTens;
        int Bought;
    } cases[] = {{1, margin * 0.99, 1}, {1, margin, 10},  {top - 22, margin, 10},
                 {top - 21, margin, 1}, {top, margin, 0}, {5, 0, 0}};
    for (const auto& [level, goldInTens, bought] : cases) {
        EntityManager::Instance->DeleteTowers();
        TowerUnit& tower = Build(arrow, 0, level);
        const double ten = tower.CalculateMultipleLevelTowerUpgradeGoldCost(), one = tower.Cost;
        SetGold(ten * goldInTens);
        tower.OnPopUpClicked(0);
        EXPECT_EQ(tower.SessionLevel, level + bought) << level;
        EXPECT_DOUBLE_EQ(Gold(), ten * goldInTens - (bought == 10 ? ten : one * bought)) << level;
    }
}

TEST_F(Buying, HoldingTheUpgradeButtonRepeatsItUntilTheRelease) {
    // Without jumps of ten, each repeat of the button adds one level and the counts below hold.
    EntityManager::Instance->CanUpgradeMultipleLevel = false;
    const TowerUnit& tower = Build(arrow);
    SetGold(1e30);
    TapSpot(0);
    EXPECT_TRUE(tower.TowerRangeObject->IsShown());
    // A short hold buys one level, from 1 to 2, and the second after it shows that nothing repeats
    // once the finger is up.
    Hold("UpgradeTower", 0.2);
    Pass(1);
    EXPECT_EQ(tower.SessionLevel, 2);
    Hold("UpgradeTower", 1);
    const int level = tower.SessionLevel;
    EXPECT_GE(level, 8);
    Pass(1);
    EXPECT_EQ(tower.SessionLevel, level);
}

TEST_F(Buying, ANewRankIsAnnouncedOnlyAsItIsBought) {
    int lower = 0, nextRank = 0;
    metaManager::current->getNextTowerRankLevelBoundry(1, lower, nextRank);
    // The tower stands one level below a new rank with gold for exactly one upgrade. The percent
    // sign serves as the mark of the announcement.
    SetGold(Build(arrow, 0, nextRank - 1).Cost);
    TapSpot(0);
    EXPECT_FALSE(Shows("%"));
    TapNamed("UpgradeTower");
    Pass(0.2);
    EXPECT_TRUE(Shows("%"));
    WorldSpacePopUpManager::Instance->ClosePopUps();
    TapSpot(0);
    EXPECT_FALSE(Shows("%"));
}

TEST_F(Buying, ASwipeOrTheVillageMakesNoTap) {
    const TowerUnit& tower = Build(arrow);
    SetGold(1e30);
    TapSpot(0);
    const Vec2 start = OnScreen(SpotPlace(0));
    Press(start);
    // The finger ends where it began, so the way it went in between has to be what spoils the tap.
    Drag(start + Vec2{101, 0});
    Drag(start);
    Release(start);
    EXPECT_FALSE(PopUpIsOpen() || tower.TowerRangeObject->IsShown());

    MapManager::Instance->SetVillageMode(true, SwitchGoVillageType::Prestige);
    // The handlers are called directly, since in village mode they must refuse by themselves. The
    // gold would suffice.
    Spot(2).OnHit();
    EntityManager::Instance->Towers().front()->OnHit();
    EXPECT_FALSE(PopUpIsOpen() || Spot(2).IsUnlocked);
}

}  // namespace

}  // namespace VarnikTowerDefence
