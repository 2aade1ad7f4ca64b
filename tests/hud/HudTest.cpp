/*
 * Starts the game from prepared saves and checks what the HUD shows while battles, lessons and
 * payouts run. A test edits the save in a callback, acts through the managers' instances, lets
 * time pass and then reads labels, bars and marks. Much of what it checks is timing: a counter
 * that is changed while still moving, a popup that waits for a lesson, a row that waits for its
 * marker. PassUntil waits for a condition up to a limit in seconds, so its result has to be
 * checked.
 */
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemySoul.h"
#include "battle/enemies/InfoPopupForNewEnemyManager.h"
#include "battle/waves/WaveManager.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "data/util/PoolManager.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Node.h"
#include "hud/GlobalCurrencyUIManager.h"
#include "hud/GlobalUIManager.h"
#include "hud/InGameUI.h"
#include "hud/flights/FlyingCoinManager.h"
#include "hud/menu/BottomMenuPage.h"
#include "hud/stage/BossObjectiveItem.h"
#include "hud/stage/ObjectiveItem.h"
#include "hud/stage/StageUI.h"
#include "hud/stage/WaveIndicator.h"
#include "hud/tutorial/TutorialManager.h"
#include "support/GameTest.h"
#include "towers/popups/UnitPopUp.h"

namespace VarnikTowerDefence {
namespace {

class Hud : public GameTest {
protected:
    // With one tower, which is too weak to kill anything.
    void StartWave(int wave) {
        StartOnboarded([wave](SaveData& save) {
            GoToStage(save, 7, wave);
            PlaceTower(save, 0, TowerType::arrow, 1);
        });
    }

    // Waits up to 20 seconds for the front enemy to become active and gives null if none does, so
    // callers assert the result first. The list is held by reference, which lets the condition see
    // enemies that spawn during the wait.
    Enemy* FirstEnemy() {
        const auto& enemies = WaveManager::Instance->GetCurrentEnemies();
        return PassUntil([&] { return !enemies.empty() && enemies.front()->IsActive; }, 20) ? enemies.front().Get()
                                                                                            : nullptr;
    }

    // Looked up at each call, so that it also serves after a Restart.
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
};

TEST_F(Hud, TheCountersShowTheSavedBalancesAndEndOnTheTrueOnes) {
    StartOnboarded([](SaveData& save) { save.CurData = {.Gold = 500, .Orb = 1250}; });
    const Label& gold = *InGameUI::Instance->GoldAmount;
    const Label& orbs = *GlobalUIManager::Instance->CurrencyUI->OrbAmount;
    EXPECT_EQ(gold.Text(), "500");
    EXPECT_EQ(orbs.Text(), "1.25 K");

    Wallet().IncreaseGold(100);
    Step();
    // Spent while the label still bounces from the gain. It has to settle on 500 + 100 - 450 = 150
    // and not on the 600 it was heading for.
    Wallet().DecreaseGold(450);
    Pass(0.5);
    EXPECT_EQ(gold.Text(), "150") << "spent during the bounce";

    Wallet().IncreaseOrb(1000);
    // Long enough for the count-up to have begun and too short for it to end, so the label shows
    // neither the old balance nor the new one.
    Pass(1.55);
    EXPECT_NE(orbs.Text(), "1.25 K");
    EXPECT_NE(orbs.Text(), "2.25 K");
    // A change of 0 must neither stop the count-up nor leave the label on a number in between.
    Wallet().IncreaseOrb(0);
    Pass(1);
    EXPECT_EQ(orbs.Text(), "2.25 K") << "a change of nothing during the count-up";
}

TEST_F(Hud, APageHoldsBackLessonsOnlyWhileItIsOpen) {
    struct Page : BottomMenuPage {
        // Closing from here nests the close inside the opening. If the page began to hold lessons
        // back only after this hook, the hold would come after its release and stay for good.
        void OnOpened() override {
            if (Refuses) Close();
        }
        bool Refuses = false;
    };
    StartOnboarded();
    Page& page = *Scene::Add<Page>("Page");
    page.ToggleOpen();
    EXPECT_FALSE(CoreGameController::Instance->CanShowFullScreenTutorial());
    // Closes the page again, so that the next toggle is an opening, the one that the page refuses.
    page.ToggleOpen();
    page.Refuses = true;
    page.ToggleOpen();
    EXPECT_FALSE(page.IsOpened());
    EXPECT_TRUE(CoreGameController::Instance->CanShowFullScreenTutorial());
}

TEST_F(Hud, GoldWonDuringALessonWaitsForItsEndAndIsPaidAlsoIfTheGameClosesFirst) {
    const Preparation unlearnt = [](SaveData& save) {
        save.TutData.GoldStole = false;
        // Starting from nothing, a balance of 500 at the end can only be the payout.
        save.CurData.Gold = 0;
    };
    const auto lessonWithGold = [] {
        // The lesson has to be running before the gold is reported, or the popup would have no
        // reason to wait.
        TutorialManager::Instance->StartGoldStoleTutorial();
        InGameUI::Instance->OpenOfflineGoldEarnedPopup(500, 3);
    };
    StartOnboarded(unlearnt);
    lessonWithGold();
    TutorialManager::Instance->ProceedToGoldStole2();
    Pass(1);
    EXPECT_FALSE(Shows("Welcome back!"));
    TutorialManager::Instance->EndGoldStoleTutorial();
    // The popup comes between half a second and a second after the lesson's end, once the lesson
    // has left the screen.
    Pass(0.5);
    EXPECT_FALSE(Shows("Welcome back!")) << "while the lesson leaves";
    Pass(0.5);
    EXPECT_TRUE(Shows("Welcome back!"));
    EXPECT_FALSE(CoreGameController::Instance->IsGamePlaying());

    Restart(unlearnt);
    // The game is closed with the popup still waiting and nobody there to collect. The second
    // Restart changes nothing in the save, so it reads what was stored by then.
    lessonWithGold();
    Restart();
    EXPECT_EQ(Wallet().Gold(), 500);
}

TEST_F(Hud, AThiefThatGetsThroughUnderAPopupLeavesTheLessonForTheNextOne) {
    StartOnboarded([](SaveData& save) {
        GoToStage(save, 7, 1);
        PlaceTower(save, 0, TowerType::arrow, 1);
        save.TutData.GoldStole = false;
    });
    TutorialManager& tutorial = *TutorialManager::Instance;
    Enemy* thief = FirstEnemy();
    ASSERT_TRUE(thief);
    // Already at its steal when the popup pauses the battle, it goes on and gets away.
    thief->StartSteal();
    InfoPopupForNewEnemyManager::Instance->Open(thief->EnemyType);
    Pass(2);
    EXPECT_FALSE(tutorial.IsGoldStoleActive()) << "the lesson opened over the popup";

    InfoPopupForNewEnemyManager::Instance->Close();
    // The first thief is gone from the list, so the front is another enemy. The lesson must not
    // have been marked as learnt when the first one got away unseen.
    Enemy* next = FirstEnemy();
    ASSERT_TRUE(next);
    next->StartSteal();
    Pass(2);
    EXPECT_TRUE(tutorial.IsGoldStoleActive());
}

TEST_F(Hud, AKillCountsWhenItsMarkerReachesTheRowOfItsKind) {
    StartWave(1);
    Enemy* enemy = FirstEnemy();
    ASSERT_TRUE(enemy);
    const auto& rows = StageUI::Instance->ObjectiveItems;
    // Rows are matched by the kind of enemy, because the wave decides which kind comes first.
    const auto found = std::ranges::find(rows, enemy->EnemyType, &ObjectiveItem::EnemyId);
    ASSERT_NE(found, rows.end());
    const ObjectiveItem& row = **found;

    // Far more than the enemy's health, so one hit kills whatever the balance says.
    enemy->TakeDamage(1e30, DamageType::Normal);
    Step(2);
    const auto markers = PoolManager::Instance->Object().GetAllInChildren<EnemySoul>();
    // Pooled markers stay children of the pool while they are idle, so the one in flight is told
    // by being active.
    const auto marker = std::ranges::find_if(markers, [](const EnemySoul* soul) { return soul->Object().IsActive(); });
    ASSERT_NE(marker, markers.end());
    // The kill alone doesn't move the row; the marker has to arrive first.
    EXPECT_EQ(row.ProgressImage->FillAmount, 0);

    // A marker that lands is switched off and not destroyed, so its last position can still be
    // read below.
    ASSERT_TRUE(PassUntil([&] { return !(*marker)->Object().IsActive(); }, 2));
    EXPECT_LT(Distance((*marker)->Object().Position().XY(), row.EnemyIcon->Object().Position().XY()), 0.6f);
    EXPECT_FLOAT_EQ(row.ProgressImage->FillAmount, 1.f / static_cast<float>(row.Goal));
    // The text counts down what is left, while the image fills up with what is done.
    EXPECT_EQ(row.TextKilled->Text(), std::to_string(row.Goal - 1));
}

TEST_F(Hud, ABossHasItsTuneAndABarThatStartsAnewWhenItIsCalledBack) {
    StartWave(5);
    const BossObjectiveItem& bar = *StageUI::Instance->CBossObjectiveUiItem;
    const AudioManager& audio = *AudioManager::Instance;
    Enemy* boss = FirstEnemy();
    ASSERT_TRUE(boss);
    // The change of music takes a few seconds from the boss's arrival.
    Pass(4);
    EXPECT_EQ(audio.MusicAudioSource.Clip, audio.BossMusic);

    // Formatted in the same way as the bar's own text, so the two can be compared whatever the
    // balance sets as full health.
    const std::string full = Extensions::ToStringNotation(bar.FullHealth);
    boss->TakeDamage(bar.FullHealth / 2, DamageType::Normal);
    Pass(1.1);
    EXPECT_NEAR(bar.BossHealthImage->FillAmount, 0.5, 0.1);
    EXPECT_NE(bar.BossHealthText->Text(), full);

    // The weak tower can't stop the boss, so it gets through, and the button to call it back
    // appears within two minutes.
    ASSERT_TRUE(PassUntil([] { return StageUI::Instance->CallBossButtonObject->IsShown(); }, 120));
    StageUI::Instance->OnCallBossButton();
    ASSERT_TRUE(PassUntil([&] { return bar.Object().IsShown(); }, 5));
    // The new boss starts with a full bar, with nothing left of the half taken from the one
    // before.
    EXPECT_EQ(bar.BossHealthText->Text(), full);
    EXPECT_EQ(bar.BossHealthImage->FillAmount, 1);

    Pass(4);
    WaveManager::Instance->GetCurrentEnemies().back()->TakeDamage(1e30, DamageType::Normal);
    // The damage far exceeds the health, yet the text stops at 0 instead of going below it.
    EXPECT_EQ(bar.BossHealthText->Text(), "0");
    EXPECT_TRUE(PassUntil([&] { return audio.MusicAudioSource.Clip == audio.InGameMusic; }, 15));
}

TEST_F(Hud, WavesAndObjectivesThatHaveNoPlaceAreLeftOut) {
    StartOnboarded();
    StageUI& display = *StageUI::Instance;
    Stage stage(1, 1, 5);
    // The stage has waves 1 to 5, so these lie just outside the range and far outside it, on both
    // sides.
    for (const int wave : {0, -3, 6, 99}) {
        stage.WaveIndex = wave;
        display.CompleteWaveIndicator(stage);
    }
    for (const WaveIndicator* dot : display.CurrentWaveIndicators) EXPECT_FALSE(dot->WaveCompleteObj->IsShown());

    // One kind more than the display has rows for. The first five are shown and the sixth is
    // logged and dropped.
    std::vector<Condition> kinds(6);
    for (int kind = 0; kind < 6; ++kind) {
        kinds[kind].EnemyType = kind;
        kinds[kind].EnemyAmount = 2;
    }
    display.SetObjectives(kinds, stage);
    // Reports the dropped kind as complete. No row stands for it, so no check mark may appear on
    // another.
    display.UpdateObjectiveItem(5, 2, 0, true);
    EXPECT_TRUE(Logged("Condition count can't be greater then 5."));
    for (const ObjectiveItem* row : display.ObjectiveItems) EXPECT_TRUE(row->IsActive && !row->CheckMark->IsShown());
}

TEST_F(Hud, TheStageBarHasAMarkForEachWaveOfAStageAndTheBossOnTheLast) {
    // A tick for a wave won, the current wave in brackets, the others by their labels.
    const auto readBar = [] {
        std::vector<std::string> marks;
        // A won wave is tested for first, then the current one, and what remains is read by its
        // plain label.
        for (const WaveIndicator* mark : StageUI::Instance->CurrentWaveIndicators)
            marks.push_back(mark->WaveCompleteObj->IsActive() ? "v"
                            : mark->WaveFocussed->IsActive()  ? "[" + mark->WaveFocusText->Text() + "]"
                                                              : mark->WaveDefaultText->Text());
        return fmt::format("{}", fmt::join(marks, " "));
    };
    const struct {
        int Waves, Wave;
        std::string Bar;
    } cases[] = {{3, 1, "[1] 2 Boss"},
                 {3, 3, "v v [Boss]"},
                 {5, 3, "v v [3] 4 Boss"},
                 {7, 2, "v [2] 3 4 5 6 Boss"},
                 {7, 7, "v v v v v v [Boss]"}};
    // Starts from the shipped balance and changes one number, so that the rest of the game still
    // finds its data.
    Json balance = *Json::Parse(metaManager::LoadResourceTextfile("MetaData/meta.json"));
    for (const auto& [waves, wave, bar] : cases) {
        // A copy of the section is changed and then put back into the whole.
        Json tuned = balance["wave"];
        tuned.Set("wavePerStage", waves);
        balance.Set("wave", tuned);
        // The balance is read while the game starts, so it has to be in the store before
        // StartOnboarded.
        mPlatform.Stored.Set(metaManager::CacheKey, balance.Dump());
        mPlatform.Stored.Flush();
        StartOnboarded([wave](SaveData& save) { GoToStage(save, 7, wave); });
        EXPECT_EQ(readBar(), bar) << waves << " waves a stage, at wave " << wave;

        // Crowded or not, each mark keeps clear of the next.
        const auto& marks = StageUI::Instance->CurrentWaveIndicators;
        // Starts at the second mark, because each is compared with the one before it.
        for (std::size_t index = 1; index < marks.size(); ++index)
            EXPECT_LE(marks[index - 1]->Object().AsWidget()->ScreenRect().Max.X,
                      marks[index]->Object().AsWidget()->ScreenRect().Min.X)
                << waves << " waves a stage, mark " << index;
    }
}

// Every road comes out of its spawner just under the counters, and the numbers of the first hits rise from there.
TEST_F(Hud, TheNoteThatTheRoadEndsLeavesTheNumbersOverTheRoadInSight) {
    StartOnboarded([](SaveData& save) {
        GoToStage(save, 1099);
        PlaceTower(save, 0, TowerType::arrow, 1);
    });
    const GameObject& note = *StageUI::Instance->LastStageNote;
    ASSERT_TRUE(note.IsActive());
    // The buildings that such a stage unlocks announce themselves; the battle goes on behind them.
    CoreGameController::Instance->ContinueGame();
    int numbers = 0, covered = 0;
    // Ten seconds in steps of 0.1, with hits too small to matter, so that numbers keep rising
    // along the road.
    for (int step = 0; step < 100; ++step) {
        for (Enemy* enemy : WaveManager::Instance->GetCurrentEnemies())
            if (enemy) enemy->TakeDamage(1, DamageType::Normal);
        Pass(0.1);
        // Read again in each step, as the layout may move the note.
        const Rect under = note.AsWidget()->ScreenRect();
        for (const Interface::ShownText& shown : Interface::Texts()) {
            // Lets through only the texts that sit directly under a UnitPopUp, which are the
            // numbers of the hits.
            if (!shown.Object->Parent()->Get<UnitPopUp>()) continue;
            ++numbers;
            if (under.Contains(shown.OnScreen.Centre())) ++covered;
        }
    }
    // Without this, a run in which no number appeared would pass the check below.
    EXPECT_GT(numbers, 0);
    EXPECT_EQ(covered, 0) << "of " << numbers;
}

TEST_F(Hud, APayoutsCoinsAddUpToItAndTheLastOneEndsIt) {
    StartOnboarded();
    const struct {
        CurrencyType Currency;
        double Amount;
        // How often the share callback should run. At most ten coins fly: 7 gold gives seven of
        // them, 1000.5 gives ten, and half a gold gives none.
        int Shares;
        bool Flies;
    } cases[] = {{CurrencyType::Gold, 0.5, 0, false},
                 {CurrencyType::Gold, 7, 7, true},
                 {CurrencyType::Gold, 1000.5, 10, true},
                 {CurrencyType::Gold, 1e200, 10, true},
                 // It has no counter to fly to.
                 {CurrencyType::Gem, 40, 1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Amount);
        FlyingCoinManager& payout = *AddScreen<FlyingCoinManager>("Payout", 0);
        payout.StartTrans = &payout.Object();
        double paid = 0;
        int shares = 0;
        // Notes how many shares had been paid at each end. A single entry equal to Shares proves
        // that the end came once, and after the last share.
        std::vector<int> endedAfter;
        payout.StartCoinFly(
            each.Currency, each.Amount, 10,
            [&](double share) {
                paid += share;
                ++shares;
            },
            [&] { endedAfter.push_back(shares); });
        // A payout that doesn't fly ends inside StartCoinFly, before time passes; one that flies
        // must not.
        EXPECT_EQ(endedAfter.empty(), each.Flies);
        // Outlasts the flight, which matters because the callbacks refer to locals of this round.
        Pass(3);
        // Rounded shares still have to add up to the amount, also for 1e200, which no integer type
        // could hold. With no shares, nothing is paid.
        EXPECT_DOUBLE_EQ(paid, each.Shares > 0 ? each.Amount : 0);
        EXPECT_EQ(endedAfter, std::vector{each.Shares});
    }
}

}  // namespace
}  // namespace VarnikTowerDefence
