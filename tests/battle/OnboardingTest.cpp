/*
 * Leads a new player's game through its first lessons and checks when each one begins, waits, is
 * skipped or gives way. A test writes a phase and a little progress into the save, restarts, and
 * then acts as the player would, by tapping towers and plots or by gaining gold. The checks read
 * the tutorial's state, the overlays that are shown and where texts lie on the screen.
 */
#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/save/CloudSaveConfirmationUI.h"
#include "engine/scene/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "hud/stage/PhaseUI.h"
#include "hud/tutorial/Spotlight.h"
#include "hud/tutorial/TutorialManager.h"
#include "support/GameTest.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "towers/popups/WorldSpacePopUpController.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "towers/spots/TowerPoint.h"
#include "world/lands/Map.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

class Onboarding : public GameTest {
protected:
    // The first start makes the save that the restart then edits. Gold is set to 0 before prepare
    // runs, so a test can still give its own sum.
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
    // Looks at the overlays themselves and not at the tutorial's state, so one left behind by a
    // finished lesson is noticed too.
    static bool IsFreeToPlay() {
        return CoreGameController::Instance->IsGamePlaying() &&
               std::ranges::none_of(Tutorial().Tutorials, [](const GameObject* overlay) { return overlay->IsShown(); });
    }

    // The texts within `under` that the dragon and the bubble of the advice that says `says` lie over.
    static std::vector<std::string> CoveredBy(std::string_view says, const GameObject& under) {
        const auto texts = Interface::Texts();
        // The advice is found by its text and then followed up to the direct child of the
        // Spotlight, whose rectangle takes in the dragon as well as the bubble.
        std::optional<Rect> advice;
        for (const auto& text : texts)
            for (const GameObject* object = text.Object; text.Text.find(says) != std::string::npos && object;
                 object = object->Parent())
                if (object->Parent() && object->Parent()->Get<Spotlight>()) advice = object->AsWidget()->ScreenRect();
        // Returned as if it were a covered text, so a lesson that never appeared fails the
        // comparison with an empty list instead of passing it.
        if (!advice) return {"no advice says " + std::string(says)};
        std::vector<std::string> covered;
        for (const auto& text : texts) {
            // A text counts when `under` is among its ancestors, it is in view and the advice
            // overlaps it.
            bool within = false;
            for (const GameObject* object = text.Object; object && !within; object = object->Parent())
                within = object == &under;
            if (within && text.InView && advice->Overlaps(text.OnScreen)) covered.push_back(text.Text);
        }
        return covered;
    }
};

// A tower that already stands moves the phase from building to upgrading, and a save at stage 2 is
// past the lessons altogether.
TEST_F(Onboarding, ASaveThatIsAheadOfItsPhaseCatchesUp) {
    StartIn(GamePhase::TowerBuild, [](SaveData& save) { PlaceTower(save, 0, TowerType::arrow, 1); });
    EXPECT_EQ(CoreGameController::Instance->CurrentPhase(), GamePhase::TowerUpgrade);
    Restart([](SaveData& save) { GoToStage(save, 2); });
    EXPECT_EQ(CoreGameController::Instance->CurrentPhase(), GamePhase::GameStart);
}

// The tower is built before the building lesson can begin. That lesson must not turn up
// afterwards, while the one about upgrading still comes, paid for by what is left of the 1000
// gold.
TEST_F(Onboarding, ATowerBuiltBeforeItsLessonSkipsTheLesson) {
    StartIn(GamePhase::TowerBuild, [](SaveData& save) { save.CurData.Gold = 1000; });
    CoreGameController::Instance->BuildTower(MapManager::Instance->CurrentBattleMap()->TowerPoints[0],
                                             TowerType::arrow);
    Pass(2.5);
    EXPECT_TRUE(IsFreeToPlay());
    EXPECT_TRUE(PassUntil([] { return Tutorial().IsUpgradeTowerActive(); }, 1));
}

// One coin short of the price nothing may cover the game; the last coin starts the lesson at once.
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

// The popup is open before the gold for the upgrade is there. The coin given after 9 seconds must
// not bring the lesson yet, the one after 10.5 seconds must, and buying the upgrade has to take
// every overlay away.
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

TEST_F(Onboarding, TheLessonsOfTheFirstTowerLeaveThePlotsAndTheTowerChoiceInSight) {
    // Comparing with an empty list, not just with its size, makes a failure print the texts that
    // were covered.
    const std::vector<std::string> none;
    // On the usual screen and on a tall one, where the field leaves other room.
    for (const int height : {1920, 2340}) {
        Screen::SetHeadlessHeight(height);
        StartIn(GamePhase::TowerBuild, [](SaveData& save) { save.CurData.Gold = 100; });
        const GameObject& field = MapManager::Instance->CurrentBattleMap()->Object();
        const GameObject& choice = WorldSpacePopUpManager::Instance->TowerPointPopUpContoller->Object();
        TowerPoint& spot = *MapManager::Instance->CurrentBattleMap()->TowerPoints[0];
        // Leaves the loop instead of using ASSERT_TRUE, which would return from the test and skip
        // the line that sets the screen height back.
        if (!PassUntil([] { return Tutorial().IsBuildTowerActive(); }, 3)) {
            ADD_FAILURE() << "no lesson at " << height;
            break;
        }
        Pass(1);
        EXPECT_EQ(CoveredBy("Tap this plot", field), none) << height;
        // The first tap on the plot leads to the advice to tap it again, the second opens the
        // choice of towers. From then on the advice must keep clear of both the choice and the
        // plots.
        spot.OnHit();
        Pass(1);
        EXPECT_EQ(CoveredBy("Tap it again", field), none) << height;
        spot.OnHit();
        Pass(1);
        EXPECT_EQ(CoveredBy("Pick the archers", choice), none) << height;
        EXPECT_EQ(CoveredBy("Pick the archers", field), none) << height;
    }
    // The height belongs to Screen and outlives this test, so the usual one is put back for the
    // tests that follow.
    Screen::SetHeadlessHeight(1920);
}

TEST_F(Onboarding, TheUpgradeGoalCountsFromTheLevelThatTheTowerShows) {
    const struct {
        int Level;
        const char* Shown;
        GamePhase Then;
    } cases[] = {{1, "Tower Level : 1", GamePhase::TowerUpgrade},
                 // A tower that reached the goal before its phase could follow.
                 {3, "Tower Level : 3", GamePhase::GameStart}};
    StartGame();
    for (const auto& [level, shown, then] : cases) {
        Restart([level](SaveData& save) {
            save.PData.CurrentGamePhase = GamePhase::TowerUpgrade;
            save.CurData.Gold = 0;
            // Each restart carries on with the save of the case before, which still holds that
            // case's tower.
            save.Towers.clear();
            PlaceTower(save, 0, TowerType::arrow, level);
        });
        // Read straight after the start, before the phase has had time to follow. Five seconds
        // later level 1 is still in the lesson, while level 3 has moved on to GameStart.
        EXPECT_EQ(PhaseUI::Instance->ProgressInfoText->Text(), shown);
        Pass(5);
        EXPECT_EQ(CoreGameController::Instance->CurrentPhase(), then) << "at level " << level;
    }
}

TEST_F(Onboarding, TheWelcomeStepsAsideForTheOfferOfACloudCopyWheneverItComes) {
    // Opens the offer directly, with a made-up copy at stage 5, so no cloud is needed.
    const auto offer = [] { CloudSaveConfirmationUI::Instance->Open({.StageDat = {.MaxStage = 5}}, {}); };
    const auto welcomeShown = [] { return Tutorial().Tutorials[static_cast<int>(TutorialType::Welcome)]->IsShown(); };
    StartGame();
    offer();
    Pass(2);
    // The welcome is already active but stays hidden behind the offer, and so it can appear as
    // soon as the offer is cancelled.
    EXPECT_TRUE(Tutorial().IsWelcomeActive());
    EXPECT_FALSE(welcomeShown()) << "offered before the welcome";
    CloudSaveConfirmationUI::Instance->OnCancelClicked();
    Pass(0.5);
    EXPECT_TRUE(welcomeShown());

    offer();
    Pass(0.5);
    EXPECT_FALSE(welcomeShown()) << "offered during the welcome";
    CloudSaveConfirmationUI::Instance->OnCancelClicked();
    Pass(0.5);
    EXPECT_TRUE(welcomeShown());
}

}  // namespace
}  // namespace VarnikTowerDefence
