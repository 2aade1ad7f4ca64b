/*
 * Checks the store offer, the daily deals, the settings, the statistics report and the reminders
 * against a running game. The four aliases of GameTest share one fixture and only group the tests
 * by name. The fixture tests begin with StartOnboarded, then drive the singletons and screens
 * directly and look at whether the battle runs, what was saved or what text came out. Where a
 * timed job ends an offer or a deal, the test finishes the job at once and waits with PassUntil
 * for the effect.
 */
#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/StatProvider.h"
#include "data/time/TimeManager.h"
#include "engine/ui/Node.h"
#include "hud/settings/SettingsUI.h"
#include "online/NotificationScheduleManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/DailyCardUI.h"
#include "screens/store/DailyDealShop.h"
#include "screens/store/PackOfferPopup.h"
#include "support/GameTest.h"

namespace VarnikTowerDefence {
namespace {

using Store = GameTest;
using Settings = GameTest;
using Report = GameTest;
using Reminders = GameTest;

bool IsPlaying() {
    return CoreGameController::Instance->IsGamePlaying();
}

// A day is written out only above 86,400 seconds, which itself still reads 24:00:00. Hours beside
// a day round up: 94,500 leaves 8,100 seconds after the day, 2.25 hours, hence 3h. A negative rest
// reads as zero.
TEST(PackView, WritesTheOldPriceAndTheTimeLeft) {
    for (const auto& [price, text] : {std::pair{0.99f, "1.99"}, {4.99f, "6.99"}, {19.99f, "25.99"}})
        EXPECT_EQ(PackView::CrossedOutPrice(price), text);
    for (const auto& [seconds, text] : {std::pair{94'500, "1d 3h"}, {86'400, "24:00:00"}, {-1, "00:00:00"}})
        EXPECT_EQ(PackView::TimeLeft(seconds), text);
}

TEST_F(Store, AnOfferPausesAndResumesOnlyABattleThatItFoundRunning) {
    StartOnboarded();
    PackOfferPopup& popup = *PackOfferPopup::Instance;
    const ConsumableItem empty{.StoreId = "pack_1", .ConsType = ConsumableType::Pack, .PackT = PackType::pack_1};
    ConsumableItem pack = empty;
    pack.Pack = PlayfabPack{"Pack"};

    // Without contents there is nothing to offer, so Open must not pause the battle: no Close
    // would follow to resume it.
    popup.Open(&empty);
    EXPECT_TRUE(IsPlaying()) << "a pack without contents";
    popup.Open(&pack);
    EXPECT_FALSE(IsPlaying());
    popup.Close();
    EXPECT_TRUE(IsPlaying());

    // The battle is now stopped by something other than the popup. When the offer's job ends, the
    // popup must not resume what it didn't pause, so here PassUntil has to give up without
    // success.
    CoreGameController::Instance->StopGame(true);
    TimeManager::Instance->GetTimedJob(TimedJobType::PackOffer)->InstantFinish();
    EXPECT_FALSE(PassUntil(IsPlaying, 3)) << "the offer ran out behind a page";

    CoreGameController::Instance->ContinueGame();
    popup.Open(&pack);
    EXPECT_TRUE(IsPlaying()) << "an offer that has run out";
}

TEST_F(Store, DealsLeaveOutFinishedCardsAndSurviveAnOddSave) {
    StartOnboarded();
    const int maxLevel = metaManager::current->getIntMeta("cardMeta:MaxCardLevel");
    Restart([maxLevel](SaveData& save) {
        // Leaves tower_arrow as the one card below the highest level, and so the one card that a
        // later deal can still offer.
        for (CardData& card : save.Cards) card.Level = card.Id == "tower_arrow" ? 1 : maxLevel;
        save.DailyDeal.CardIds = {"tower_ice", "no_such_card", "tower_cannon", "tower_arrow"};
    });
    DailyDealShop& shop = *AddScreen<DailyDealShop>("Deals", 0);
    shop.Init();
    const auto tiles = shop.Object().GetAllInChildren<DailyCardUI>();
    // Four ids were saved and three tiles appear: the unknown id is dropped and the rest keep
    // their order, so tiles[2] is tower_arrow.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_FALSE(tiles[0]->ButtonPanel->IsShown());
    EXPECT_EQ(tiles[1]->LevelProgressText->Text(), "Max");
    CurrencyManager::Instance->SetGem(75);
    tiles[2]->OnPurchaseClicked();
    EXPECT_EQ(Saved().CurData.Gem, 0);
    EXPECT_EQ(CardManager::Instance->GetCardByID("tower_arrow")->Amount, 15);

    // The new deal lists tower_arrow alone. Finished cards are left out, and the list stays short
    // instead of repeating a card.
    TimeManager::Instance->GetTimedJob(TimedJobType::DailyDeal)->InstantFinish();
    EXPECT_TRUE(PassUntil([] { return Saved().DailyDeal.PurchasedCards.empty(); }, 3));
    EXPECT_EQ(Saved().DailyDeal.CardIds, std::vector<std::string>{"tower_arrow"});
}

TEST_F(Settings, ClosingThemOverAPageLeavesTheBattlePaused) {
    StartOnboarded();
    // The running case has to come first, as StopGame leaves the battle stopped for the second
    // round. There, Close must restore the state that Open found.
    for (const bool playing : {true, false}) {
        if (!playing) CoreGameController::Instance->StopGame(true);
        SettingsUI::Instance->Open();
        EXPECT_FALSE(IsPlaying());
        SettingsUI::Instance->Close();
        EXPECT_EQ(IsPlaying(), playing);
    }
}

TEST_F(Report, SumsUpSessionsAndListsWhatWasBought) {
    StartOnboarded();
    using enum StatEventType;
    // The numbers after the two empty fields are wave, prestige, day and seconds, as the expected
    // lines show: 3, 1, 1 on the copper event come out as w3, p1 and d1.
    const auto session = [](int day, int seconds) { return StatEventData{Session, {}, {}, 0, 0, day, seconds, ""}; };
    SaveLoadManager::Instance->OfflineSaveData()->StatData.Events = {session(0, 300),
                                                                     session(0, 400),
                                                                     session(0, 500),
                                                                     session(1, 600),
                                                                     {ChestOpen, ChestType::Boss, {}, 5, 0, 0, 0, ""},
                                                                     {ChestOpen, ChestType::Iron, {}, 7, 0, 0, 0, ""},
                                                                     {Prestige, {}, {}, 60, 0, 1, 0, ""},
                                                                     {Copper, {}, {}, 3, 1, 1, 0, "200"},
                                                                     {Prestige, {}, {}, 85, 1, 2, 0, ""},
                                                                     {Prestige, {}, {}, 70, 2, 2, 0, ""}};
    const std::string report = StatProvider::Instance.GenerateStringReport();
    // The prefix ends before the last digit of the seconds, because the clock may move a little
    // while the test runs.
    EXPECT_TRUE(report.starts_with("Report v1.0\n01-01-2030 12:00:0")) << report;
    // The four sessions last 1,800 seconds, 450 on average, and 7.5 minutes are cut to 7. Four
    // sessions on two days make 2 a day.
    EXPECT_NE(report.find("Avg Session Time : 7 minutes\nAvg Session Count: 2\n"), std::string::npos) << report;
    // Compares all that follows the last blank line. The boss chest gets no line of its own but
    // counts as bo1 in the prestige during which it was opened. The wave gain wd is 85 - 60 = 25,
    // and 0 where the wave fell from 85 to 70.
    EXPECT_EQ(report.substr(report.rfind("\n\n") + 2),
              "chest   : Iron / p0 / d0 / w7\n"
              "prestige: 0 / d1 / w60 / wd0 / in0 / fr0 / bo1\n"
              "copper  : 200 / p1 / d1 / w3\n"
              "prestige: 1 / d2 / w85 / wd25 / in0 / fr0 / bo0\n"
              "prestige: 2 / d2 / w70 / wd0 / in0 / fr0 / bo0\n");
}

// A reminder due in the quiet hours moves to the hour from 10:00, keeping its minutes: 11h 30min
// from noon is 23:30 and becomes 10:30, 22h 30min from noon. 22:58 and 10:00 lie outside and stay
// as asked.
TEST_F(Reminders, WaitOutTheNight) {
    using namespace std::chrono_literals;
    StartOnboarded();
    // From noon.
    const std::pair<std::chrono::minutes, std::chrono::minutes> cases[] = {
        {10h + 58min, 10h + 58min}, {11h + 30min, 22h + 30min}, {12h, 22h}, {21h + 58min, 22h + 58min}, {22h, 22h}};
    for (const auto& [asked, given] : cases)
        EXPECT_EQ(NotificationScheduleManager::AdjustForDontDisturbZone(asked), given) << asked.count();
}

}  // namespace
}  // namespace VarnikTowerDefence
