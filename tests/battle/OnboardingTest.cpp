#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "support/GameTest.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

class Onboarding : public GameTest {
protected:
    void StartIn(GamePhase phase, const Preparation& prepare) {
        StartGame();
        Restart([&](SaveData& save) {
            save.PData.CurrentGamePhase = phase;
            save.CurData.Gold = 0;
            prepare(save);
        });
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }
    static TowerUnit& Tower() { return *EntityManager::Instance->Towers().front(); }
    static bool IsFreeToPlay() {
        return CoreGameController::Instance->IsGamePlaying() &&
               std::ranges::none_of(Tutorial().Tutorials, [](const GameObject* overlay) { return overlay->IsShown(); });
    }
};

TEST_F(Onboarding, ASaveThatIsAheadOfItsPhaseCatchesUp) {
    StartIn(GamePhase::TowerBuild, [](SaveData& save) { PlaceTower(save, 0, TowerType::arrow, 1); });
    EXPECT_EQ(CoreGameController::Instance->CurrentPhase(), GamePhase::TowerUpgrade);
    Restart([](SaveData& save) { GoToStage(save, 2); });
    EXPECT_EQ(CoreGameController::Instance->CurrentPhase(), GamePhase::GameStart);
}

TEST_F(Onboarding, ATowerBuiltBeforeItsLessonSkipsTheLesson) {
    StartIn(GamePhase::TowerBuild, [](SaveData& save) { save.CurData.Gold = 1000; });
    CoreGameController::Instance->BuildTower(MapManager::Instance->CurrentBattleMap()->TowerPoints[0],
                                             TowerType::arrow);
    Pass(2.5);
    EXPECT_TRUE(IsFreeToPlay());
    EXPECT_TRUE(PassUntil([] { return Tutorial().IsUpgradeTowerActive(); }, 1));
}

TEST_F(Onboarding, TheUpgradeLessonWaitsUntilTheBuiltTowersUpgradeCanBePaid) {
    StartIn(GamePhase::TowerUpgrade, [](SaveData& save) { PlaceTower(save, 0, TowerType::cannon, 1); });
    CurrencyManager::Instance->IncreaseGold(Tower().Cost - 1);
    EXPECT_TRUE(IsFreeToPlay());
    CurrencyManager::Instance->IncreaseGold(1);
    ASSERT_TRUE(Tutorial().IsUpgradeTowerActive());

    // Bought before the lesson's second overlay is up.
    Tower().OnHit();
    Tower().OnPopUpClicked(0);
    Pass(2);
    EXPECT_EQ(Tower().SessionLevel, 2);
    EXPECT_TRUE(IsFreeToPlay());
}

TEST_F(Onboarding, TheSecondUpgradeLessonLeavesNoOverlayWhenThePopupWasAlreadyOpen) {
    StartIn(GamePhase::TowerUpgrade, [](SaveData& save) {
        PlaceTower(save, 0, TowerType::arrow, 2);
        save.TutData.UpgradeTower = true;
    });
    Tower().OnHit();
    CurrencyManager::Instance->IncreaseGold(Tower().Cost);
    Pass(9);
    CurrencyManager::Instance->IncreaseGold(1);
    EXPECT_TRUE(IsFreeToPlay());
    Pass(1.5);
    CurrencyManager::Instance->IncreaseGold(1);
    ASSERT_TRUE(Tutorial().IsSecondUpgradeTowerActive());
    Tower().OnPopUpClicked(0);
    EXPECT_TRUE(IsFreeToPlay());
}

}  // namespace
}  // namespace VarnikTowerDefence
