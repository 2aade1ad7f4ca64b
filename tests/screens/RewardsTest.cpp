/*
 * Checks that rewards are paid exactly once, whether they come from an absence, a video, a boost,
 * a balloon or an item, and however the game ends around them. The fixture installs a pretend
 * video service and an audio mixer that notes muting, and starts a game. Several tests put the
 * stored save and the clock back and restart from there, so that different endings can be compared
 * from one moment. Gold is compared with a tolerance, other holdings as text.
 */
#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/time/TimeManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/InGameUI.h"
#include "hud/dialogs/GlobalConfirmationUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/rewards/FlyinGemCopperPopup.h"
#include "hud/rewards/FlyingGoldPopup.h"
#include "online/ads/adController.h"
#include "platform/Registry.h"
#include "progression/balloon/FlyingReward.h"
#include "progression/balloon/FlyingRewardController.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "progression/items/ItemManager.h"
#include "screens/cards/CardUpgradeUI.h"
#include "screens/cards/DetailedCardUI.h"
#include "screens/items/GlobalItemUI.h"
#include "screens/items/UIItem.h"
#include "screens/rewards/DoubleGoldPopup.h"
#include "screens/rewards/FreeGemShop.h"
#include "screens/rewards/GemRewardVideoButton.h"
#include "screens/rewards/OfflineGoldPopup.h"
#include "screens/rewards/RewardConfirmationPopup.h"
#include "screens/rewards/RewardedPopup.h"
#include "screens/store/BuyPopupUI.h"
#include "services/AnalyticsJournal.h"
#include "services/PretendVideo.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "towers/field/DoubleBoost.h"

namespace VarnikTowerDefence {
namespace {

// In seconds, the unit of Away and of the boost's stored time.
constexpr double Day = 86'400;

class Mixer : public Platform::SilentAudio {
public:
    // Only the master bus counts. At -60 decibels the game still passes as audible; anything lower
    // is muted.
    void SetBusDecibels(Platform::Bus bus, float decibels) override {
        if (bus == Platform::Bus::Master) IsMuted = decibels < -60;
    }
    bool IsMuted = false;
};

class Rewards : public GameTest {
protected:
    // The video service has to be in place before the game starts and looks for videos.
    Rewards() {
        Platform::Install<Platform::RewardedVideo>(std::make_unique<Services::PretendVideo>());
        StartOnboarded([](SaveData& save) { save.StageDat.MaxStage = 9; });
    }
    // The scene is shut down first, so that its objects are gone before the services they may
    // still call.
    ~Rewards() override {
        Scene::Shutdown();
        Platform::Uninstall<Platform::RewardedVideo>();
        Platform::Uninstall<Platform::Analytics>();
    }

    // A failed ASSERT_TRUE leaves only this helper, not the test that called it, which then goes
    // on without a video.
    void AwaitVideo() {
        ASSERT_TRUE(PassUntil(adController::IsRewardedVideoAvailable, 20));
        Pass(0.6);
    }
    // The last wait outlasts the pretend video, so its result has arrived when this returns and
    // the popup's confirmation can be pressed.
    void Watch(const Button* button) {
        AwaitVideo();
        Tap(button);
        Pass(5.5);
    }
    // Ends the video by removing its object from the scene, so this must be called while one is
    // playing.
    static void SkipVideo() { Scene::Find("PretendVideo")->Destroy(); }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
    static InGameUI& Hud() { return *InGameUI::Instance; }
    static OfflineGoldPopup& Offline() { return *Hud().OfflinePopup; }
    static void UseItem(const std::string& id) {
        BottomMenuUI::Instance->GlobalItem->Object().Find(id)->GetInParents<UIItem>()->UseButtonClicked();
        GlobalConfirmationUI::Instance->Accept();
    }
    // Answers every reward popup that is open, as a player who takes what is given, until none is.
    void TakeWhatIsOffered() {
        // One answer can bring up another popup or finish only after its coins have flown, so the
        // buttons are looked at again each round. Ten rounds keep a popup that never closes from
        // hanging the test.
        for (int round = 0; round < 10; ++round) {
            std::vector<Button*> answers = {Offline().TakeButton, Offline().DoubleGoldConfirmationPopup->ConfirmButton};
            for (BalloonPopup* package : std::initializer_list<BalloonPopup*>{
                     Hud().FlyingRewardPopup, Hud().FlyingGemPopup, Hud().FlyingCopperPopup})
                answers.insert(answers.end(), {package->TakeButton, package->ConfirmationAfterVideo->ConfirmButton});
            bool answered = false;
            for (Button* answer : answers)
                if (answer->Object().IsActive() && answer->IsInteractable()) {
                    Tap(answer);
                    answered = true;
                }
            // A round without an answer is not the end while the offline popup is open: its
            // buttons may just not be ready yet.
            if (!answered && !Offline().IsOpen()) return;
            Pass(3);
        }
        // ADD_FAILURE marks the test as failed and lets it run on, so the comparisons after it are
        // still reported.
        ADD_FAILURE() << "a popup stays open";
    }
    // All that a reward may add to or a price take from, but gold.
    static std::string Holdings() {
        // Joined into one text, so that a single comparison covers everything and a failure prints
        // both sides in full.
        std::string held = fmt::format("gems {}, copper {}, wave {}", Wallet().Gem(), Wallet().Copper(),
                                       StageController::Instance->TotalLevel());
        for (const ItemData& item : Saved().Items)
            held += fmt::format(", {} {}+{}", item.Id, item.Amount, item.PreAmount);
        // Only unlocked cards are listed, so unlocking one also changes the text.
        for (const CardInfo* card : CardManager::Instance->GetAllUnlockedCards())
            held += fmt::format(", {} level {}+{}", card->BaseCard->ID, card->Level, card->Amount);
        return held;
    }

    // Members are initialised before the constructor's body, so the mixer is installed before
    // StartOnboarded starts the game.
    const Mixer& mMixer = Platform::Install<Platform::Audio>(std::make_unique<Mixer>());
};

}  // namespace

// Each offer is asked for twice, with the game minimised and with it closed, always from the same
// stored save and moment. The offered text stands for the amount.
TEST_F(Rewards, OnlyAnAbsenceOfOverThreeMinutesPaysAndTwoDaysAtMost) {
    Restart([](SaveData& save) { PlaceTower(save, 0, TowerType::arrow, 30); });
    Scene::Quit();
    const auto stored = mPlatform.Stored.Values;
    const Time::Ticks left = mPlatform.Time.Date;
    const double bootLeft = mPlatform.Time.SecondsSinceBoot();
    const auto offerAfter = [&](double seconds, bool closed) {
        // CrashAndRestart starts from the flushed values, so every call begins with the same save,
        // whatever the call before it earned.
        mPlatform.Stored.Flushed = stored;
        // Starting up takes the first frame. Time that passes while closed passes on the machine's clock too; a clock
        // set back is the wall clock's alone.
        const double closedFor = closed ? seconds - 0.02 : 0;
        mPlatform.Time.Date = left + std::llround(closedFor * Time::TicksPerSecond);
        // The time since boot cannot run backwards, so a negative absence leaves it alone. Taking
        // Elapsed off makes up for the time that the test itself has already run.
        mPlatform.Time.Booted = bootLeft + std::max(0.0, closedFor) - mPlatform.Time.Elapsed;
        CrashAndRestart();
        // For a minimised game the clock was put back to the moment of leaving, and the whole
        // absence passes here in the running game.
        if (!closed) Away(seconds);
        Pass(1);
        return Offline().IsOpen() ? Offline().GoldAmountText->Text() : "";
    };
    for (const bool closed : {false, true}) {
        // A clock set back a day must not count as an absence.
        EXPECT_EQ(offerAfter(-Day, closed), "") << closed;
        EXPECT_EQ(offerAfter(180, closed), "") << closed;
        // The limit lies between 180 and 181 seconds: three minutes exactly still pay nothing.
        EXPECT_NE(offerAfter(181, closed), "") << closed;
        const std::string oneDay = offerAfter(Day, closed), twoDays = offerAfter(2 * Day + 1, closed);
        // A second day adds to the offer, so the cap is not reached after one. Three days then pay
        // the same as two days and a second.
        EXPECT_NE(oneDay, twoDays) << closed;
        EXPECT_EQ(offerAfter(3 * Day, closed), twoDays) << closed;
        EXPECT_GT(StageController::Instance->TotalLevel(), 5) << closed;
    }
}

// However the player leaves, an absence pays the same gold: the boosts are valued with the minutes that they had when
// the player left, a timed item's bonus counts as it stands at the return, and a kill leaves at the last save. What
// the absence takes off the boosts is stored with its gold, so that no kill or quit soon after the return gives any of
// it back.
TEST_F(Rewards, AnAbsencePaysTheSameWhetherTheGameWasQuitKilledOrMinimised) {
    // A closed game's start-up takes a frame, and the valuation counts whole waves: neither absence ends on a wave's
    // end.
    constexpr double AnHour = 3607, ADay = Day + 7;
    // The tower gives the absence something to earn with; its gold must not be zero for the
    // comparison to mean anything.
    Restart([](SaveData& save) {
        PlaceTower(save, 0, TowerType::arrow, 30);
        GoToStage(save, 3);
    });
    SaveLoadManager::Instance->Save();
    // The save, the date and the time since boot belong together. Putting back only some of them
    // would make the next start see an absence that never was.
    const auto stored = mPlatform.Stored.Flushed;
    const Time::Ticks date = mPlatform.Time.Date;
    const double boot = mPlatform.Time.SecondsSinceBoot();

    // Starts a timed item with a chosen time left, without its row or price. The kind must be in
    // PeriodicItemList, as the found entry is used directly.
    const auto item = [](ItemType kind, int seconds) {
        ItemManager& items = *ItemManager::Instance;
        items.SetExpireTime(kind, seconds);
        ActivePeriodicItemsManager::Instance->AddItemToList(
            &*std::ranges::find(items.PeriodicItemList, kind, &BaseItem::Kind));
        SaveLoadManager::Instance->RequestSave();
    };
    // Starts the boost without its video. The duration has to be set before the confirmation that
    // uses it.
    const auto goldBoost = [](int seconds) {
        Hud().RewardedGoldParent->DurationSeconds = seconds;
        Hud().RewardedGoldParent->OnBoostConfirmed();
    };
    // Minimised for a moment: a pause that writes the save.
    const auto glance = [this] { Away(10); };
    // Each story holds its name, what happens before leaving, the seconds away, and the boost's
    // seconds left at that moment.
    const std::tuple<const char*, std::function<void()>, double, int> stories[] = {
        {"Gold Rush with 30 minutes left, an hour away", [&] { item(ItemType::PeriodicGold, 1800); }, AnHour, 0},
        {"Gold Rush with 1.5 hours left, a day away", [&] { item(ItemType::PeriodicGold, 5400); }, ADay, 0},
        {"a 2-hour gold boost, an hour away", [&] { goldBoost(7200); }, AnHour, 7200},
        {"a gold boost, Fast Forward and Frenzy started since the last pause, a day away",
         [&] {
             // The pause comes before the boosts start, so the save it writes knows nothing of
             // them.
             glance();
             goldBoost(7200);
             item(ItemType::FastForwardTier1, 3600);
             item(ItemType::AttackSpeedTier1, 1800);
         },
         ADay, 7200},
        {"a gold boost run out in play after a glance away, a day away",
         [&] {
             // The other way round: the save written by this pause still holds time on the boost,
             // which has run out by the time the player leaves.
             goldBoost(200);
             glance();
             Pass(200);
         },
         ADay, 0},
        {"Fast Forward and Frenzy run out in play after a glance away, a day away",
         [&] {
             item(ItemType::FastForwardTier1, 200);
             item(ItemType::AttackSpeedTier1, 200);
             glance();
             Pass(200);
         },
         ADay, 0},
    };
    enum class Leaving { Quit, Kill, Minimise };
    // The flush makes what quitting wrote survive the CrashAndRestart that follows, which reads
    // only flushed values.
    const auto quit = [this] {
        Scene::Quit();
        mPlatform.Stored.Flush();
    };
    for (const auto& [story, before, away, boost] : stories) {
        std::map<Leaving, double> gold;
        for (const Leaving leaving : {Leaving::Quit, Leaving::Kill, Leaving::Minimise}) {
            // After the return: "Welcome back!" collected and killed a few seconds later, or quit at once.
            for (const bool collected : {true, false}) {
                // Each way of leaving plays the same story from the same moment.
                mPlatform.Stored.Flushed = stored;
                mPlatform.Time.Date = date;
                // The same correction for the test's own running time as for the date: the clock
                // since boot stands where it stood at the snapshot.
                mPlatform.Time.Booted = boot - mPlatform.Time.Elapsed;
                CrashAndRestart();
                // With the same seed, chance cannot make one way of leaving play differently from
                // another.
                SharedRandom().Seed(1);
                before();
                // As a won wave writes it: a kill leaves here.
                SaveLoadManager::Instance->Save();
                // A kill has no step of its own here: it leaves with just the save written above.
                if (leaving == Leaving::Quit) quit();
                if (leaving == Leaving::Minimise) {
                    Away(away);
                } else {
                    // Quit and killed games are closed while the clock moves on, and the start
                    // after it has to work out the absence from the save.
                    mPlatform.Time.Advance(away);
                    CrashAndRestart();
                }
                if (collected) {
                    Pass(1.5);
                    // The exact sum is read from the owed reward, filed under the popup's name,
                    // before the tap that settles it.
                    const OwedRewardData* owed = SaveLoadManager::Instance->OwedReward(Offline().Object().Name);
                    gold[leaving] = owed ? owed->Amount : 0;
                    Tap(Offline().TakeButton);
                    Pass(5);
                } else {
                    // Quits well before the popup is answered, which tests that the boost's lost
                    // time was stored together with the gold.
                    Pass(0.3);
                    quit();
                }
                // Starts once more from storage, so the boost checked below is the saved one and
                // not the one in memory.
                CrashAndRestart();
                Pass(1);
                // A 7200-second boost after 3607 seconds away has 3593 left. The play after the
                // return, at most 1.5 + 5 + 1 seconds, may come off too, hence the tolerance of
                // 10.
                EXPECT_NEAR(Saved().BoostDat.DoubleGoldTime, std::max(0.0, boost - away), 10)
                    << story
                    << (leaving == Leaving::Quit   ? ", quit"
                        : leaving == Leaving::Kill ? ", killed"
                                                   : ", minimised")
                    << (collected ? ", the reward collected and then killed" : ", then quit at once");
            }
        }
        // Without this, three ways of leaving that all pay nothing would agree with each other and
        // pass.
        EXPECT_GT(gold[Leaving::Quit], 0) << story;
        EXPECT_NEAR(gold[Leaving::Kill], gold[Leaving::Quit], 1e-6 * gold[Leaving::Quit]) << story << ", killed";
        EXPECT_NEAR(gold[Leaving::Minimise], gold[Leaving::Quit], 1e-6 * gold[Leaving::Quit]) << story << ", minimised";
    }
}

TEST_F(Rewards, OfflineGoldIsPaidExactlyOnceHoweverThePopupEnds) {
    const auto quit = [this] { Restart(); };
    const auto collect = [this] {
        Pass(0.5);
        Tap(Offline().DoubleGoldConfirmationPopup->ConfirmButton);
    };
    // Each ending has its name, the gold it must pay and what the player does. An offer of 1000
    // pays 1000 when taken, 4000 after a full video, and 1500 when a second absence adds 500.
    const std::tuple<const char*, double, std::function<void()>> endings[] = {
        {"taken twice", 1000,
         [&] {
             Tap(Offline().TakeButton);
             // Called directly, so that the second take reaches the popup even if its button no
             // longer accepts a tap.
             Offline().OnTakeClicked();
         }},
        {"quit unanswered", 1000, quit},
        {"quit with coins flying", 1000,
         [&] {
             Tap(Offline().TakeButton);
             // Long enough for the coins to be on their way and too short for all to have landed,
             // so the restart has to settle the rest.
             Pass(0.9);
             quit();
         }},
        {"a second absence", 1500,
         [&] {
             // Opened over an unanswered offer, the new one adds its 500 instead of replacing the
             // 1000.
             Offline().Open(500, 1);
             Tap(Offline().TakeButton);
         }},
        {"a second absence with coins flying", 1500,
         [&] {
             Tap(Offline().TakeButton);
             // The first 1000 is already taken and in flight, so only the 500 may be paid by the
             // second tap.
             Offline().Open(500, 1);
             Pass(0.5);
             Tap(Offline().TakeButton);
         }},
        {"watched", 4000,
         [&] {
             Watch(Offline().WatchButton);
             collect();
         }},
        {"watched, then quit", 4000,
         [&] {
             Watch(Offline().WatchButton);
             // The video has ended but its reward was not collected; the restart still owes the
             // full 4000.
             quit();
         }},
        {"skipped, then taken", 1000,
         [&] {
             AwaitVideo();
             Tap(Offline().WatchButton);
             SkipVideo();
             // A skipped video leaves the plain offer open, and taking it pays the single amount.
             Tap(Offline().TakeButton);
         }},
        {"taken before the video's result", 1000, [&] {
             AwaitVideo();
             Tap(Offline().WatchButton);
             // Taken while the video plays, the offer is settled. The wait then lets the video's
             // result arrive, and it must add nothing.
             Offline().OnTakeClicked();
             Pass(6);
         }}};
    for (const auto& [name, paid, ending] : endings) {
        // The wallet carries over from one ending to the next, so each is measured from its own
        // start.
        const double before = Wallet().Gold();
        Offline().Open(1000, 3);
        Pass(0.5);
        ending();
        Pass(4);
        EXPECT_NEAR(Wallet().Gold() - before, paid, 1e-6) << name;
        EXPECT_FALSE(Offline().IsOpen()) << name;
        // The popup holds up the battle, and every ending has to let it go on again.
        EXPECT_TRUE(CoreGameController::Instance->IsGamePlaying()) << name;
    }
}

TEST_F(Rewards, OfflineGoldCollectedOverAPageLeavesTheBattlePausedUntilThePageCloses) {
    // The page pauses the battle by itself, so closing the popup over it must not resume what the
    // page still holds. The second call of the same click closes the page.
    BottomMenuUI::Instance->OnGlobalUpgradeClick();
    Offline().Open(1000, 3);
    Offline().OnTakeClicked();
    Pass(4);
    ASSERT_FALSE(Offline().IsOpen());
    EXPECT_FALSE(CoreGameController::Instance->IsGamePlaying());
    BottomMenuUI::Instance->OnGlobalUpgradeClick();
    EXPECT_TRUE(CoreGameController::Instance->IsGamePlaying());
}

TEST_F(Rewards, AVideoMutesTheGameAndASkippedOneIsNeitherPaidNorReported) {
    const TempFolder folder;
    Platform::Install<Platform::Analytics>(std::make_unique<Services::AnalyticsJournal>(folder.Path / "reports"));
    // Reads the journal's file afresh on each call and counts the lines with a completed gold
    // boost video.
    const auto reports = [&folder] {
        int count = 0;
        std::ifstream file(folder.Path / "reports");
        for (std::string line; std::getline(file, line);)
            if (line.find("rewardedVideoSucces:GoldBoost") != std::string::npos) ++count;
        return count;
    };
    int paid = 0;
    const auto show = [&] {
        AwaitVideo();
        // Any call of the callback counts as a payment, whatever its argument, so a skipped video
        // that reports back would show.
        adController::ShowRewardedVideo([&paid](bool) { ++paid; }, RewardedVideoType::GoldBoost);
        Pass(1);
        // The battle may go on behind a video.
        StageController::Instance->FireEvents();
        EXPECT_TRUE(mMixer.IsMuted);
    };
    show();
    SkipVideo();
    // Cut off right after the skip, so that no other video can be loaded and the availability
    // below stays false.
    mPlatform.Facts.Reach = Platform::Reachability::None;
    Pass(20);
    EXPECT_TRUE(Logged("OnRewardedVideoFailed"));
    EXPECT_FALSE(adController::IsRewardedVideoAvailable());
    EXPECT_FALSE(mMixer.IsMuted);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(reports(), 0);

    // A connection is needed again before show, which waits for a video to load.
    mPlatform.Facts.Reach = Platform::Reachability::LocalNetwork;
    show();
    Pass(20);
    // The counts run over both videos, so 1 means that only the second was paid and reported.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(reports(), 1);
    EXPECT_FALSE(mMixer.IsMuted);
}

TEST_F(Rewards, TheGoldBoostQuadruplesStacksToADayAndRunsOutWhileAway) {
    const int duration = Hud().RewardedGoldParent->DurationSeconds;
    const auto secondsLeft = [] { return Saved().BoostDat.DoubleGoldTime; };
    // The popup stays open after the video, so it is closed by its cancel button, ready for the
    // next purchase.
    const auto buy = [this] {
        Tap(Hud().RewardedGoldParent->BoostButton);
        Watch(Hud().RewardedGoldParent->DoubleGoldPopup->ConfirmButton);
        Tap(Hud().RewardedGoldParent->DoubleGoldPopup->CancelButton);
    };
    buy();
    EXPECT_EQ(BonusManager::GetGoldBonus(), 4);
    buy();
    // Two durations less the time that passes while the second video is fetched and watched, which
    // the tolerance covers.
    EXPECT_NEAR(secondsLeft(), 2 * duration, 25);

    // Only 400 seconds are missing to a full day, so the purchase has to be cut off at 86,400.
    Restart([](SaveData& save) { save.BoostDat.DoubleGoldTime = 86'000; });
    buy();
    EXPECT_NEAR(secondsLeft(), Day, 2);
    Away(1000);
    Pass(1);
    EXPECT_NEAR(secondsLeft(), Day - 1000, 5);
    // About 85,400 seconds are left, so another day away runs the boost out and the bonus falls
    // from 4 to 1.
    Away(Day);
    Pass(1);
    EXPECT_EQ(BonusManager::GetGoldBonus(), 1);
    EXPECT_TRUE(Shows("4X Boost"));
}

TEST_F(Rewards, TheDamageBoostDoesNotStackAndEndsByItself) {
    DoubleBoost& boost = *Hud().RewardedDamageParent;
    // 90 seconds are shown as 1 minute, since the text counts only whole ones.
    boost.DurationSeconds = 90;
    boost.OnBoostClick();
    EXPECT_TRUE(Shows("Duration: 1 minutes"));
    Watch(boost.BoostPopup->ConfirmButton);
    EXPECT_EQ(BonusManager::GetDamageBonus(), 2);
    // It is the button that prevents stacking: it takes no press while the boost runs.
    EXPECT_FALSE(boost.BoostButton->IsInteractable());
    Pass(92);
    EXPECT_EQ(BonusManager::GetDamageBonus(), 1);
}

TEST_F(Rewards, TheTwoPlacesForFreeGemsShareOneLimit) {
    // One offer in the battle's display and one in the shop, both driven through their common
    // base.
    FreeGemOffer* places[] = {Hud().RewardedGemParent, AddScreen<FreeGemShop>("Shop", 0)};
    places[1]->Init();
    places[1]->OnPlayVideoClicked();
    EXPECT_TRUE(Shows("You need to wait timer!"));
    // A refused press uses up none of the allowance.
    EXPECT_EQ(Saved().RewardedGemVideo.WatchCount, 0);

    const int limit = metaManager::current->getEarnGemWatchLimitCount(),
              amount = metaManager::current->getRewardedVideoGemAmount();
    // One round more than the limit, taking turns between the places. The skipped first video uses
    // up a turn but pays nothing: with a limit of 5, the rounds are one skipped, four paid and one
    // refused, so four amounts are earned.
    for (int video = 0; video <= limit; ++video) {
        AwaitVideo();
        places[video % 2]->OnPlayVideoClicked();
        if (video == 0) SkipVideo();
        Pass(6);
    }
    EXPECT_EQ(Wallet().Gem(), (limit - 1) * amount);

    Restart();
    // The wait has survived the restart, so the text shows the time left and not "GEM".
    EXPECT_NE(Hud().RewardedGemParent->TimerText->Text(), "GEM");
    Away(metaManager::current->getEarnGemWatchResetMinutes() * 60);
    Pass(2);
    EXPECT_EQ(Hud().RewardedGemParent->TimerText->Text(), "GEM");
    EXPECT_EQ(Saved().RewardedGemVideo.WatchCount, 0);
}

TEST_F(Rewards, TheFreeGemWaitShowsAllItsHours) {
    // As a clock set back a day while the wait runs leaves it.
    SaveLoadManager::Instance->SetWatchVideoEpochTime(TimeManager::CalculateFutureEpochTime(25 * 3600));
    Hud().RewardedGemParent->Init();
    // The hours do not wrap at a day: 90,000 seconds read 25:00:00, not 01:00:00.
    EXPECT_EQ(Hud().RewardedGemParent->TimerText->Text(), "25:00:00");
    EXPECT_FALSE(Hud().RewardedGemParent->PlayVideoButton->IsInteractable());
}

TEST_F(Rewards, ABalloonThatEscapesPaysNothingAndOneThatIsPoppedOpensItsPackage) {
    FlyingRewardController& sky = *FlyingRewardController::Instance;
    // Lowered so that balloons may come at the stage this save has reached.
    sky.minStage = 1;
    // There is no balloon object before the first flight, so the pointer is checked first.
    const auto isFlying = [&sky] { return sky.CurrentFlyinReward && sky.CurrentFlyinReward->IsFlying; };
    Pass(sky.firstInterval - 1);
    EXPECT_FALSE(isFlying());
    ASSERT_TRUE(PassUntil(isFlying, 2));
    EXPECT_EQ(sky.CurrentCurrencyType, CurrencyType::Gold);
    // Fast enough to leave the screen within three steps, unhit.
    sky.CurrentFlyinReward->Speed = 1000;
    Step(3);
    EXPECT_FALSE(isFlying());
    EXPECT_FALSE(Shows("Collect"));

    // The same balloon flies again, so its speed has to be put back or the next flight would be
    // over as quickly.
    sky.CurrentFlyinReward->Speed = 1;
    ASSERT_TRUE(PassUntil(isFlying, sky.otherInterval + 1));
    // Set in flight, before the hits, so that popping it opens the gem package.
    sky.CurrentCurrencyType = CurrencyType::Gem;
    for (int hit = 0; hit < 9; ++hit) sky.CurrentFlyinReward->TakeHit();
    Pass(1);
    FlyinGemCopperPopup& popup = *Hud().FlyingGemPopup;
    const int gems = std::stoi(popup.RewardAmountText->Text());
    Watch(popup.WatchButton);
    // The video's reward is left uncollected on the screen, and the restart pays it. The wallet
    // held no gems before, so its total is the reward.
    Restart();
    EXPECT_EQ(Wallet().Gem(), gems * metaManager::current->getFlyingRewardVideoBonus(CurrencyType::Gem));
}

TEST_F(Rewards, APackageTakenAsItIsPaysOnceAlsoWhenTheGameIsClosedOnIt) {
    // First both packages are taken. Then the game is closed with the gold's coins in flight and
    // the copper unanswered, and both must still be paid in full.
    for (const bool quits : {false, true}) {
        const double gold = Wallet().Gold();
        const int copper = Wallet().Copper();
        Hud().FlyingRewardPopup->Open(1000);
        Hud().FlyingCopperPopup->Open(30, CurrencyType::Copper);
        Hud().FlyingRewardPopup->OnTakeClicked();
        if (!quits) Hud().FlyingCopperPopup->OnTakeClicked();
        Pass(quits ? 0.5 : 4);
        // The unanswered copper package keeps the battle paused; with both taken it goes on.
        EXPECT_EQ(CoreGameController::Instance->IsGamePlaying(), !quits);
        Restart();
        EXPECT_NEAR(Wallet().Gold() - gold, 1000, 1e-6) << quits;
        EXPECT_EQ(Wallet().Copper() - copper, 30) << quits;
    }
}

// Brings a reward onto the screen, ends the game there by closing or by a crash, answers what the
// next start offers, and compares the two results. A further restart must add nothing.
TEST_F(Rewards, ARewardOnScreenWhenTheGameDiesIsPaidAsIfTheGameHadBeenClosed) {
    // Before the waves whose gold sets a gold bag's, and strong enough to skip some.
    Restart([](SaveData& save) {
        GoToStage(save, 3);
        PlaceTower(save, 0, TowerType::arrow, 1500);
        save.CurData.Gem = save.CurData.Copper = 5000;
        FindRecord(save.Cards, &CardData::Id, "tower_arrow")->Amount = 50;
    });
    // Quitting first brings the flushed save up to date, and each moment below starts from that
    // copy.
    Scene::Quit();
    const auto stored = mPlatform.Stored.Flushed;
    const Time::Ticks date = mPlatform.Time.Date;
    const auto upgradeArrows = [] {
        DetailedCardUI::Instance->Open(CardManager::Instance->GetTowerCardInfo(TowerType::arrow), true);
        DetailedCardUI::Instance->UpgradeCard();
    };
    // Does by hand what a return does: the waves jump ahead first, then the popup opens with their
    // count and a sum of gold.
    const auto welcomeBack = [] {
        CoreGameController::Instance->WaveJump(StageController::Instance->TotalLevel() + 7);
        Hud().OpenOfflineGoldEarnedPopup(99'800, 7);
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"welcome back", [&] { welcomeBack(); }},
        {"welcome back, its coins flying",
         [&] {
             welcomeBack();
             Tap(Offline().TakeButton);
             Pass(0.4);
         }},
        {"welcome back, during the video",
         [&] {
             welcomeBack();
             AwaitVideo();
             Tap(Offline().WatchButton);
             Pass(1);
         }},
        {"welcome back, its video's reward",
         [&] {
             welcomeBack();
             Watch(Offline().WatchButton);
         }},
        {"welcome back, its video's reward just collected",
         [&] {
             welcomeBack();
             Watch(Offline().WatchButton);
             Tap(Offline().DoubleGoldConfirmationPopup->ConfirmButton);
             Pass(0.3);
         }},
        {"skip ahead", [] { UseItem("item_skip_stage"); }},
        {"gold bag",
         [&] {
             UseItem("item_gold_bag");
             Pass(0.3);
         }},
        {"a balloon's package", [&] { Hud().FlyingGemPopup->Open(4, CurrencyType::Gem); }},
        {"a balloon's video reward",
         [&] {
             Hud().FlyingCopperPopup->Open(30, CurrencyType::Copper);
             Watch(Hud().FlyingCopperPopup->WatchButton);
         }},
        {"a card upgrade",
         [&] {
             upgradeArrows();
             Pass(2);
         }},
        {"coins on the field, minimised",
         [&] {
             // Forty seconds of battle leave coins lying about, and the pause then stands for
             // minimising, after which the game is closed or dies.
             Pass(40);
             Scene::Pause();
         }},
        {"a card upgrade with gems for the copper", [&] {
             // With only 10 copper left the upgrade cannot be paid, so the refused button leads to
             // the offer to buy the rest with gems.
             Wallet().DecreaseCopper(Wallet().Copper() - 10);
             DetailedCardUI::Instance->Open(CardManager::Instance->GetTowerCardInfo(TowerType::arrow), true);
             DetailedCardUI::Instance->NegativeFeedbackButtonIsClicked();
             BuyPopupUI::Instance->BuyButtonClick();
             Pass(2);
         }}};
    for (const auto& [name, moment] : moments) {
        // Both arrays are indexed by the crash flag: 0 holds the closed game's result, 1 the
        // crashed one's.
        double gold[2] = {};
        std::string held[2];
        for (const bool crash : {false, true}) {
            mPlatform.Stored.Flushed = stored;
            mPlatform.Time.Date = date;
            CrashAndRestart();
            const std::string before = Holdings();
            const double goldBefore = Wallet().Gold();
            moment();
            // It has been on the screen.
            Step();
            crash ? CrashAndRestart() : Restart();
            TakeWhatIsOffered();
            gold[crash] = Wallet().Gold();
            held[crash] = Holdings();
            // Something must have been gained. Otherwise a reward lost in both endings would still
            // compare as equal.
            EXPECT_TRUE(held[crash] != before || gold[crash] > goldBefore)
                << name << (crash ? ", crashed" : ", closed");
        }
        EXPECT_NEAR(gold[1], gold[0], gold[0] * 1e-9) << name;
        EXPECT_EQ(held[1], held[0]) << name;
        // The loop ended with the crash, so this starts that game a second time. A reward still
        // marked as owed would be paid again here.
        Restart();
        TakeWhatIsOffered();
        EXPECT_NEAR(Wallet().Gold(), gold[1], gold[1] * 1e-9) << name << ", started twice";
        EXPECT_EQ(Holdings(), held[1]) << name << ", started twice";
    }
}

// A video that the game's end cuts short is neither paid nor counted, whether the game is closed on it or dies.
TEST_F(Rewards, AFreeGemVideoCutShortByTheGamesEndUsesUpNoneOfTheAllowance) {
    for (const bool crash : {false, true}) {
        // Read again in each round, as both rounds go on with the same game.
        const int gems = Wallet().Gem();
        AwaitVideo();
        Hud().RewardedGemParent->OnPlayVideoClicked();
        // Two seconds in, the video is still playing, so its result has not been given when the
        // game ends.
        Pass(2);
        crash ? CrashAndRestart() : Restart();
        EXPECT_EQ(Saved().RewardedGemVideo.WatchCount, 0) << crash;
        EXPECT_EQ(Wallet().Gem(), gems) << crash;
    }
}

}  // namespace VarnikTowerDefence
