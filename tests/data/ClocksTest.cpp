#include "data/time/OfflineManager.h"
#include "data/time/TimeManager.h"
#include "support/RulesTest.h"
#include "towers/EntityManager.h"

namespace VarnikTowerDefence {
namespace {

class Jobs : public RulesTest {
protected:
    TimedJob& Watch(TimedJobType type) {
        TimedJob& job = *TimeManager::Instance->GetTimedJob(type);
        job.OnClockTick.Subscribe(&job, [this](int, const std::string& text) { mHeard.push_back(text); });
        job.OnCompleted.Subscribe(&job, [this] { mHeard.emplace_back("done"); });
        return job;
    }
    using Heard = std::vector<std::string>;

    Heard mHeard;
};

TEST_F(Jobs, TickDownToZeroInRealTimeAndCompleteOnce) {
    StartRules();
    Time::SetScale(4);
    Watch(TimedJobType::DailyDeal).Start();
    EXPECT_EQ(mHeard, Heard{"25:00:00"});
    TimeManager::Instance->GetTimedJob(TimedJobType::DailyDeal)->Restart(2);
    Pass(6);
    EXPECT_EQ(mHeard, (Heard{"25:00:00", "00:00:02", "00:00:01", "00:00:00", "done"}));
}

TEST_F(Jobs, AHandlerMayRestartTheJobAndOneClockRuns) {
    StartRules();
    TimedJob& job = Watch(TimedJobType::FreeChest);
    job.OnCompleted.Subscribe(&job, [&] { job.Restart(true); });
    job.InstantFinish();
    Pass(3.5);
    EXPECT_EQ(mHeard, (Heard{"00:00:00", "done", "00:00:59", "00:00:58", "00:00:57"}));
}

TEST_F(Jobs, RunOnWhileTheGameIsMinimisedOrClosed) {
    StartRules();
    Watch(TimedJobType::FreeChest);
    Away(100);
    Pass(2);
    EXPECT_EQ(mHeard, Heard{"done"});

    Crash();
    mPlatform.Time.Advance(600);
    StartRules();
    EXPECT_NEAR(TimeManager::Instance->GetTimedJob(TimedJobType::MineGem1)->GetRemainingSeconds(), 1200 - 702, 1);
    EXPECT_TRUE(Watch(TimedJobType::MineCoppper1).IsCompleted());
    Pass(2);
    EXPECT_EQ(mHeard, Heard{"done"});
}

TEST_F(Jobs, SlowFramesDoNotPutTheClockBehind) {
    StartRules();
    Watch(TimedJobType::FreeChest);
    for (int frame = 0; frame < 90; ++frame) {
        mPlatform.Time.Advance(0.7);
        Scene::Step();
    }
    EXPECT_EQ(mHeard.back(), "done");
}

// The saved end times are whole seconds from 2010 in an int, which runs out in January 2078.
TEST_F(Jobs, EndAfterTheirPeriodInAnyYear) {
    constexpr Time::Ticks Second = Time::TicksPerSecond, Year = 365 * 86'400 * Second;
    constexpr Time::Ticks intsRunOut = SaveLoadManager::EpochConstantDate + std::numeric_limits<int>::max() * Second;
    const std::pair<std::string_view, Time::Ticks> dates[] = {{"2030", Platform::ManualClock::DefaultDate},
                                                              {"half an hour before 2078", intsRunOut - 1800 * Second},
                                                              {"2080", intsRunOut + 2 * Year},
                                                              {"2140", intsRunOut + 62 * Year}};
    for (const auto& [when, date] : dates) {
        mPlatform.Time.Date = date;
        StartRules();
        TimedJob& mine = *TimeManager::Instance->GetTimedJob(TimedJobType::MineGem1);
        mine.Restart(3600);
        EXPECT_EQ(mine.GetRemainingSeconds(), 3600) << when;
        Away(3599);
        EXPECT_EQ(mine.GetRemainingSeconds(), 1) << when;
        Away(1);
        EXPECT_TRUE(mine.IsCompleted()) << when;
        EXPECT_EQ(TimeManager::CalculateRemainingSeconds(0), -1) << when << ": a time that was never set";
    }
}

// The game's time can run far ahead of times saved long ago: a clock set years ahead, then back and put right while the
// game was closed, counts as years gone by twice.
TEST_F(Jobs, ReadTimesSavedLongAgoAsPast) {
    constexpr double Year = 365 * 86'400.0;
    for (const double years : {1.0, 70.0, 110.0, 130.0}) {
        StartRules();
        TimedJob& mine = *TimeManager::Instance->GetTimedJob(TimedJobType::MineGem1);
        mine.Restart(3600);
        Away(years * Year);
        EXPECT_EQ(mine.GetRemainingSeconds(), -1) << years << " years later";
        EXPECT_TRUE(mine.IsCompleted()) << years << " years later";
    }
}

// A store of a game that counted in the wall clock's time holds only the latest time it saw, which a clock once set
// far ahead and put right has left there; the timers were counted in the wall clock's time too.
TEST_F(Jobs, GoOnAsTheyWereAfterAStoreWhoseLatestTimeIsFarAhead) {
    StartRules();
    TimeManager::Instance->GetTimedJob(TimedJobType::MineGem1)->Restart(3600);
    Scene::Quit();
    Crash();
    constexpr Time::Ticks FarAhead = std::int64_t{54} * 365 * 86'400 * Time::TicksPerSecond;
    for (auto* store : {&mPlatform.Stored.Values, &mPlatform.Stored.Flushed}) {
        (*store)["DateSaveStr"] = std::to_string((mPlatform.Time.Date + FarAhead) | (std::int64_t{1} << 62));
        store->erase("DateSaveWallClock");
    }
    mPlatform.Time.Advance(600);
    StartRules();
    EXPECT_NEAR(TimeManager::Instance->GetTimedJob(TimedJobType::MineGem1)->GetRemainingSeconds(), 3000, 2);
}

// The copy of a device whose time runs an hour, or fifty years, ahead, which has just restarted a 20-minute mine.
TEST_F(Jobs, ReadNoMoreThanTheirPeriodInACopyOfADeviceWhoseTimeRunsAhead) {
    for (const int ahead : {3600, 50 * 365 * 86'400}) {
        StartRules();
        SaveData copy = Saved();
        copy.WrittenEpochTime = TimeManager::CalculateFutureEpochTime(ahead);
        FindRecord(copy.TimedJobs, &TimedJobData::JobType, TimedJobType::MineGem1)->EpochTime =
            TimeManager::CalculateFutureEpochTime(ahead + 1200);
        Saves().SetCloudSaveData(copy);
        StartRules();
        EXPECT_EQ(TimeManager::Instance->GetTimedJob(TimedJobType::MineGem1)->GetRemainingSeconds(), 1200) << ahead;
        EXPECT_NEAR(static_cast<double>(GameClock::Now() - OfflineManager::LoadSavedTime()) / Time::TicksPerSecond, 0,
                    1)
            << ahead << " s ahead is no absence";
    }
}

// The copy of a device whose time runs a day, or fifty years, behind, uploaded 10 minutes ago, or one of a device whose
// time is right uploaded 3 hours ago: its 20-minute mine was restarted and a 4-hour item used 5 minutes before the
// upload. The backend knows how long ago that was.
TEST_F(Jobs, RunDownByNoMoreThanTheTimeSinceTheUploadInACopyOfADeviceWhoseTimeRunsBehind) {
    constexpr int Minute = 60, Hour = 3600, Years = 50 * 365 * 86'400;
    const std::tuple<int, int, int, int> cases[] = {
        // Behind, since the upload, the mine's and the item's seconds left.
        {86'400, 10 * Minute, 10 * Minute, 3 * Hour + 45 * Minute},
        {Years, 10 * Minute, 10 * Minute, 3 * Hour + 45 * Minute},
        {0, 3 * Hour, -1, 55 * Minute},
    };
    for (const auto& [behind, since, mineLeft, itemLeft] : cases) {
        StartRules();
        SaveData copy = Saved();
        const int written = -behind - since;
        copy.WrittenEpochTime = TimeManager::CalculateFutureEpochTime(written);
        FindRecord(copy.TimedJobs, &TimedJobData::JobType, TimedJobType::MineGem1)->EpochTime =
            TimeManager::CalculateFutureEpochTime(written + 20 * Minute);
        ItemData* brew = FindRecord(copy.Items, &ItemData::Id, "item_periodic_damage");
        if (!brew) brew = &copy.Items.emplace_back(ItemData{.Id = "item_periodic_damage"});
        brew->EpochTime = TimeManager::CalculateFutureEpochTime(written - 5 * Minute + 4 * Hour);
        Saves().SetCloudSaveData(copy, since);
        StartRules();
        EXPECT_NEAR(TimeManager::Instance->GetTimedJob(TimedJobType::MineGem1)->GetRemainingSeconds(), mineLeft, 1)
            << behind << " s behind, " << since << " s since";
        brew = FindRecord(Saved().Items, &ItemData::Id, "item_periodic_damage");
        EXPECT_NEAR(TimeManager::CalculateRemainingSeconds(brew->EpochTime), itemLeft, 1)
            << behind << " s behind, " << since << " s since";
    }
}

// At a boss and without towers an absence earns nothing, so it shows in the boosts alone.
class Absence : public RulesTest {
protected:
    static constexpr int BoostSeconds = 1'000'000;

    void SetUp() override {
        StartRules();
        Saves().SetGamePhase(GamePhase::GameStart);
        Saves().SetStageData(1, 5, 5);
        Saves().SetDoubleBoostTime(DoubleBoostType::Gold, BoostSeconds);
        Saves().TrySave();
        Launch();
    }
    void Launch() {
        StartRules([] { Scene::Add<EntityManager>("Towers"); });
        OfflineManager::Instance->Init();
    }
    void DieAndLaunchAfter(double seconds) {
        Crash();
        mPlatform.Time.Advance(seconds);
        Launch();
    }
    int SecondsCounted() {
        Pass(1.1);
        return BoostSeconds - Saved().BoostDat.DoubleGoldTime;
    }
};

TEST_F(Absence, CountsOnlyBeyondThreeMinutesAndOnlyOnce) {
    Away(180);
    EXPECT_EQ(SecondsCounted(), 0);
    Scene::Pause();
    EXPECT_EQ(mPlatform.Stored.Flushed["DateSaveStr"], std::to_string(mPlatform.Time.Date + (std::int64_t{1} << 62)));
    EXPECT_EQ(Saves().OfflineSaveData()->OfflineTime.GoldBoostMinutes, BoostSeconds / 60);
    mPlatform.Time.Advance(181);
    Scene::Resume();
    OfflineManager::Instance->CompareTime();
    EXPECT_EQ(SecondsCounted(), 181);
}

TEST_F(Absence, IsNotCountedAgainAfterACrash) {
    Away(1000);
    EXPECT_EQ(SecondsCounted(), 1000);
    Saves().TrySave();
    DieAndLaunchAfter(5);
    EXPECT_EQ(SecondsCounted(), 1000);
}

TEST_F(Absence, SurvivesClosingAMinimisedGame) {
    Scene::Pause();
    mPlatform.Time.Advance(1000);
    Scene::Quit();
    DieAndLaunchAfter(500);
    EXPECT_EQ(SecondsCounted(), 1500);
}

TEST_F(Absence, SurvivesQuittingBeforeStartUpHasComparedIt) {
    Scene::Quit();
    Crash();
    mPlatform.Time.Advance(1000);
    LoadScene(AddRules);
    Scene::Quit();
    DieAndLaunchAfter(0);
    EXPECT_EQ(SecondsCounted(), 1000);
}

// Each story begins in a running game with the clock right; the seconds of absence counted at its starts and returns
// add up. A clock set back and put right again, while the game runs or is closed, neither creates nor hides one. On
// another switching-on of the machine a closed game has only the wall clock to go by.
TEST_F(Absence, IsCountedInTheGamesTimeThatAClockSetBackOrPutRightDoesNotMove) {
    constexpr double Minute = 60, Hour = 3600, Day = 86'400, Years = 56 * 365 * Day;
    // An old store holds a latest time that far ahead of the wall clock, and no wall clock beside it.
    // A reboot leaves the machine's clock since switching on reading that much more than before.
    // Play is frame by frame, long enough for what an absence pays to be settled.
    enum class Act { Wall, Pass, Play, Minimise, Return, Quit, Open, OldStore, Reboot };
    struct Step {
        Act Done;
        double Seconds = 0;
    };
    using enum Act;
    const std::tuple<std::string_view, std::vector<Step>, double> stories[] = {
        {"a day ahead while closed, as if it had passed", {{Quit}, {Wall, Day}, {Open}}, Day},
        {"a day back while closed, and an hour away", {{Quit}, {Wall, -Day}, {Pass, Hour}, {Open}}, Hour},
        {"a day back while closed, an hour played, a day away with the clock still behind",
         {{Quit}, {Wall, -Day}, {Open}, {Pass, Hour}, {Quit}, {Pass, Day}, {Open}},
         Day},
        {"an hour ahead while playing and a glance away, put right, an hour closed",
         {{Wall, Hour}, {Pass, Minute}, {Minimise}, {Return}, {Wall, -Hour}, {Quit}, {Pass, Hour}, {Open}},
         Hour},
        {"an hour played at 1970, put right in two steps while closed with an hour played between",
         {{Wall, -Years},
          {Pass, Hour},
          {Quit},
          {Wall, Years / 2},
          {Pass, Hour},
          {Open},
          {Play, 2},
          {Quit},
          {Wall, Years / 2},
          {Pass, Hour},
          {Open}},
         2 * Hour},
        {"a reboot while closed, an hour closed", {{Quit}, {Reboot, 3 * Day}, {Pass, Hour}, {Open}}, Hour},
        {"a minute at 2080 while playing and a glance away, put right, an hour closed",
         {{Wall, Years}, {Pass, Minute}, {Minimise}, {Return}, {Wall, -Years}, {Quit}, {Pass, Hour}, {Open}},
         Hour},
        {"a day ahead while playing and a glance away, put right, 22 hours closed",
         {{Wall, Day}, {Pass, Minute}, {Minimise}, {Return}, {Wall, -Day}, {Quit}, {Pass, 22 * Hour}, {Open}},
         22 * Hour},
        {"an hour played at 1970, put right while closed, two hours closed",
         {{Wall, -Years}, {Pass, Hour}, {Quit}, {Wall, Years}, {Pass, 2 * Hour}, {Open}},
         2 * Hour},
        {"a store from before the game kept its own time, with the clock once at 2080; then an hour closed",
         {{Quit}, {OldStore, Years}, {Open}, {Pass, Minute}, {Quit}, {Pass, Hour}, {Open}},
         Hour},
        {"a day back while minimised for an hour", {{Minimise}, {Wall, -Day}, {Pass, Hour}, {Return}}, Hour},
        {"a day ahead while playing and a glance away, put right, an hour minimised",
         {{Wall, Day}, {Pass, Minute}, {Minimise}, {Return}, {Wall, -Day}, {Minimise}, {Pass, Hour}, {Return}},
         Hour},
    };
    for (const auto& [story, steps, counted] : stories) {
        Scene::Shutdown();
        mPlatform.Stored.Values.clear();
        mPlatform.Stored.Flushed.clear();
        mPlatform.Time.Date = Platform::ManualClock::DefaultDate;
        mPlatform.Time.Boot = "headless";
        SetUp();
        for (const auto [done, seconds] : steps) {
            const auto ticks = std::llround(seconds * Time::TicksPerSecond);
            switch (done) {
                case Wall: mPlatform.Time.Date += ticks; break;
                case Pass: mPlatform.Time.Advance(seconds); break;
                case Play: SceneTest::Pass(seconds); break;
                case Minimise: Scene::Pause(); break;
                case Return: Scene::Resume(); break;
                case Quit:
                    Scene::Quit();
                    Crash();
                    break;
                case Open: Launch(); break;
                case OldStore:
                    for (auto* store : {&mPlatform.Stored.Values, &mPlatform.Stored.Flushed}) {
                        (*store)["DateSaveStr"] =
                            std::to_string((mPlatform.Time.Date + ticks) | (std::int64_t{1} << 62));
                        store->erase("DateSaveWallClock");
                    }
                    break;
                case Reboot:
                    mPlatform.Time.Boot += "+";
                    mPlatform.Time.Booted += seconds;
                    break;
            }
            if (Scene::CurrentName() == "main" && !Scene::IsPaused()) Step();
        }
        EXPECT_NEAR(SecondsCounted(), counted, 2) << story;
    }
}

TEST_F(Absence, AnUnreadableTimeIsNoAbsence) {
    Scene::Pause();
    mPlatform.Stored.Set("DateSaveStr", "12 o'clock");
    Scene::Resume();
    EXPECT_EQ(SecondsCounted(), 0);
    EXPECT_TRUE(Logged("Invalid time format: 12 o'clock"));
}

}  // namespace
}  // namespace VarnikTowerDefence
