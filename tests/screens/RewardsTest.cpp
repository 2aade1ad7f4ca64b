#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/time/TimeManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/InGameUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/rewards/FlyinGemCopperPopup.h"
#include "hud/rewards/FlyingGoldPopup.h"
#include "online/ads/adController.h"
#include "platform/Registry.h"
#include "progression/balloon/FlyingReward.h"
#include "progression/balloon/FlyingRewardController.h"
#include "screens/rewards/DoubleGoldPopup.h"
#include "screens/rewards/FreeGemShop.h"
#include "screens/rewards/GemRewardVideoButton.h"
#include "screens/rewards/OfflineGoldPopup.h"
#include "screens/rewards/RewardConfirmationPopup.h"
#include "screens/rewards/RewardedPopup.h"
#include "services/AnalyticsJournal.h"
#include "services/PretendVideo.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "towers/field/DoubleBoost.h"

namespace VarnikTowerDefence {
namespace {

constexpr double Day = 86'400;

class Mixer : public Platform::SilentAudio {
public:
    void SetBusDecibels(Platform::Bus bus, float decibels) override {
        if (bus == Platform::Bus::Master) IsMuted = decibels < -60;
    }
    bool IsMuted = false;
};

class Rewards : public GameTest {
protected:
    Rewards() {
        Platform::Install<Platform::RewardedVideo>(std::make_unique<Services::PretendVideo>());
        StartOnboarded([](SaveData& save) { save.StageDat.MaxStage = 9; });
    }
    ~Rewards() override {
        Scene::Shutdown();
        Platform::Uninstall<Platform::RewardedVideo>();
        Platform::Uninstall<Platform::Analytics>();
    }

    void AwaitVideo() {
        ASSERT_TRUE(PassUntil(adController::IsRewardedVideoAvailable, 20));
        Pass(0.6);
    }
    void Watch(const Button* button) {
        AwaitVideo();
        Tap(button);
        Pass(5.5);
    }
    static void SkipVideo() { Scene::Find("PretendVideo")->Destroy(); }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
    static InGameUI& Hud() { return *InGameUI::Instance; }
    static OfflineGoldPopup& Offline() { return *Hud().OfflinePopup; }

    const Mixer& mMixer = Platform::Install<Platform::Audio>(std::make_unique<Mixer>());
};

}  // namespace

TEST_F(Rewards, OnlyAnAbsenceOfOverThreeMinutesPaysAndTwoDaysAtMost) {
    Restart([](SaveData& save) { PlaceTower(save, 0, TowerType::arrow, 30); });
    Scene::Quit();
    const auto stored = mPlatform.Stored.Values;
    const Time::Ticks left = mPlatform.Time.Date;
    const auto offerAfter = [&](double seconds, bool closed) {
        mPlatform.Stored.Flushed = stored;
        // Starting up takes the first frame.
        mPlatform.Time.Date = left + (closed ? std::llround((seconds - 0.02) * Time::TicksPerSecond) : 0);
        CrashAndRestart();
        if (!closed) Away(seconds);
        Pass(1);
        return Offline().IsOpen() ? Offline().GoldAmountText->Text() : "";
    };
    for (const bool closed : {false, true}) {
        EXPECT_EQ(offerAfter(-Day, closed), "") << closed;
        EXPECT_EQ(offerAfter(180, closed), "") << closed;
        EXPECT_NE(offerAfter(181, closed), "") << closed;
        const std::string oneDay = offerAfter(Day, closed), twoDays = offerAfter(2 * Day + 1, closed);
        EXPECT_NE(oneDay, twoDays) << closed;
        EXPECT_EQ(offerAfter(3 * Day, closed), twoDays) << closed;
        EXPECT_GT(StageController::Instance->TotalLevel(), 5) << closed;
    }
}

TEST_F(Rewards, OfflineGoldIsPaidExactlyOnceHoweverThePopupEnds) {
    const auto quit = [this] { Restart(); };
    const auto collect = [this] {
        Pass(0.5);
        Tap(Offline().DoubleGoldConfirmationPopup->ConfirmButton);
    };
    const std::tuple<const char*, double, std::function<void()>> endings[] = {
        {"taken twice", 1000,
         [&] {
             Tap(Offline().TakeButton);
             Offline().OnTakeClicked();
         }},
        {"quit unanswered", 1000, quit},
        {"quit with coins flying", 1000,
         [&] {
             Tap(Offline().TakeButton);
             Pass(0.9);
             quit();
         }},
        {"a second absence", 1500,
         [&] {
             Offline().Open(500, 1);
             Tap(Offline().TakeButton);
         }},
        {"a second absence with coins flying", 1500,
         [&] {
             Tap(Offline().TakeButton);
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
             quit();
         }},
        {"skipped, then taken", 1000,
         [&] {
             AwaitVideo();
             Tap(Offline().WatchButton);
             SkipVideo();
             Tap(Offline().TakeButton);
         }},
        {"taken before the video's result", 1000, [&] {
             AwaitVideo();
             Tap(Offline().WatchButton);
             Offline().OnTakeClicked();
             Pass(6);
         }}};
    for (const auto& [name, paid, ending] : endings) {
        const double before = Wallet().Gold();
        Offline().Open(1000, 3);
        Pass(0.5);
        ending();
        Pass(4);
        EXPECT_NEAR(Wallet().Gold() - before, paid, 1e-6) << name;
        EXPECT_FALSE(Offline().IsOpen()) << name;
        EXPECT_TRUE(CoreGameController::Instance->IsGamePlaying()) << name;
    }
}

TEST_F(Rewards, OfflineGoldCollectedOverAPageLeavesTheBattlePausedUntilThePageCloses) {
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
        adController::ShowRewardedVideo([&paid](bool) { ++paid; }, RewardedVideoType::GoldBoost);
        Pass(1);
        // The battle may go on behind a video.
        StageController::Instance->FireEvents();
        EXPECT_TRUE(mMixer.IsMuted);
    };
    show();
    SkipVideo();
    mPlatform.Facts.Reach = Platform::Reachability::None;
    Pass(20);
    EXPECT_TRUE(Logged("OnRewardedVideoFailed"));
    EXPECT_FALSE(adController::IsRewardedVideoAvailable());
    EXPECT_FALSE(mMixer.IsMuted);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(reports(), 0);

    mPlatform.Facts.Reach = Platform::Reachability::LocalNetwork;
    show();
    Pass(20);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(reports(), 1);
    EXPECT_FALSE(mMixer.IsMuted);
}

TEST_F(Rewards, TheGoldBoostQuadruplesStacksToADayAndRunsOutWhileAway) {
    const int duration = Hud().RewardedGoldParent->DurationSeconds;
    const auto secondsLeft = [] { return Saved().BoostDat.DoubleGoldTime; };
    const auto buy = [this] {
        Tap(Hud().RewardedGoldParent->BoostButton);
        Watch(Hud().RewardedGoldParent->DoubleGoldPopup->ConfirmButton);
        Tap(Hud().RewardedGoldParent->DoubleGoldPopup->CancelButton);
    };
    buy();
    EXPECT_EQ(BonusManager::GetGoldBonus(), 4);
    buy();
    EXPECT_NEAR(secondsLeft(), 2 * duration, 25);

    Restart([](SaveData& save) { save.BoostDat.DoubleGoldTime = 86'000; });
    buy();
    EXPECT_NEAR(secondsLeft(), Day, 2);
    Away(1000);
    Pass(1);
    EXPECT_NEAR(secondsLeft(), Day - 1000, 5);
    Away(Day);
    Pass(1);
    EXPECT_EQ(BonusManager::GetGoldBonus(), 1);
    EXPECT_TRUE(Shows("4X Boost"));
}

TEST_F(Rewards, TheDamageBoostDoesNotStackAndEndsByItself) {
    DoubleBoost& boost = *Hud().RewardedDamageParent;
    boost.DurationSeconds = 90;
    boost.OnBoostClick();
    EXPECT_TRUE(Shows("Duration: 1 minutes"));
    Watch(boost.BoostPopup->ConfirmButton);
    EXPECT_EQ(BonusManager::GetDamageBonus(), 2);
    EXPECT_FALSE(boost.BoostButton->IsInteractable());
    Pass(92);
    EXPECT_EQ(BonusManager::GetDamageBonus(), 1);
}

TEST_F(Rewards, TheTwoPlacesForFreeGemsShareOneLimit) {
    FreeGemOffer* places[] = {Hud().RewardedGemParent, AddScreen<FreeGemShop>("Shop", 0)};
    places[1]->Init();
    places[1]->OnPlayVideoClicked();
    EXPECT_TRUE(Shows("You need to wait timer!"));
    EXPECT_EQ(Saved().RewardedGemVideo.WatchCount, 0);

    const int limit = metaManager::current->getEarnGemWatchLimitCount(),
              amount = metaManager::current->getRewardedVideoGemAmount();
    for (int video = 0; video <= limit; ++video) {
        AwaitVideo();
        places[video % 2]->OnPlayVideoClicked();
        if (video == 0) SkipVideo();
        Pass(6);
    }
    EXPECT_EQ(Wallet().Gem(), (limit - 1) * amount);

    Restart();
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
    EXPECT_EQ(Hud().RewardedGemParent->TimerText->Text(), "25:00:00");
    EXPECT_FALSE(Hud().RewardedGemParent->PlayVideoButton->IsInteractable());
}

TEST_F(Rewards, ABalloonThatEscapesPaysNothingAndOneThatIsPoppedOpensItsPackage) {
    FlyingRewardController& sky = *FlyingRewardController::Instance;
    sky.minStage = 1;
    const auto isFlying = [&sky] { return sky.CurrentFlyinReward && sky.CurrentFlyinReward->IsFlying; };
    Pass(sky.firstInterval - 1);
    EXPECT_FALSE(isFlying());
    ASSERT_TRUE(PassUntil(isFlying, 2));
    EXPECT_EQ(sky.CurrentCurrencyType, CurrencyType::Gold);
    sky.CurrentFlyinReward->Speed = 1000;
    Step(3);
    EXPECT_FALSE(isFlying());
    EXPECT_FALSE(Shows("Collect"));

    sky.CurrentFlyinReward->Speed = 1;
    ASSERT_TRUE(PassUntil(isFlying, sky.otherInterval + 1));
    sky.CurrentCurrencyType = CurrencyType::Gem;
    for (int hit = 0; hit < 9; ++hit) sky.CurrentFlyinReward->TakeHit();
    Pass(1);
    FlyinGemCopperPopup& popup = *Hud().FlyingGemPopup;
    const int gems = std::stoi(popup.RewardAmountText->Text());
    Watch(popup.WatchButton);
    Restart();
    EXPECT_EQ(Wallet().Gem(), gems * metaManager::current->getFlyingRewardVideoBonus(CurrencyType::Gem));
}

TEST_F(Rewards, APackageTakenAsItIsPaysOnceAlsoWhenTheGameIsClosedOnIt) {
    for (const bool quits : {false, true}) {
        const double gold = Wallet().Gold();
        const int copper = Wallet().Copper();
        Hud().FlyingRewardPopup->Open(1000);
        Hud().FlyingCopperPopup->Open(30, CurrencyType::Copper);
        Hud().FlyingRewardPopup->OnTakeClicked();
        if (!quits) Hud().FlyingCopperPopup->OnTakeClicked();
        Pass(quits ? 0.5 : 4);
        EXPECT_EQ(CoreGameController::Instance->IsGamePlaying(), !quits);
        Restart();
        EXPECT_NEAR(Wallet().Gold() - gold, 1000, 1e-6) << quits;
        EXPECT_EQ(Wallet().Copper() - copper, 30) << quits;
    }
}

}  // namespace VarnikTowerDefence
