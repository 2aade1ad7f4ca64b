/*
 * Plays the game against a backend store in the same process and checks that gems, copper, packs
 * and the cloud save come through lost answers, crashes, reinstalls and changes of account. The
 * game's requests pass through a replaceable Http object, which runs the operation in a
 * file-backed store and decides what the game hears of it. The fixture starts the game on top of
 * that, and a run ends either in an orderly quit or in a crash that skips it. Tests then compare
 * the running wallet, the save, and the balances read straight from the store, past the simulated
 * line.
 */
#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/CloudSaveConfirmationUI.h"
#include "engine/ui/Button.h"
#include "hud/InGameUI.h"
#include "hud/rewards/FlyinGemCopperPopup.h"
#include "online/backend/PlayfabFacebook.h"
#include "online/backend/PlayfabManager.h"
#include "online/purchases/PackOfferManager.h"
#include "online/purchases/Purchaser.h"
#include "platform/Registry.h"
#include "services/PretendAppStore.h"
#include "services/backend/BackendClient.h"
#include "services/backend/BackendStore.h"
#include "services/backend/Protocol.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace VarnikTowerDefence {
namespace {

using Platform::Reachability;

// The way to the backend, which can lose its answers or garble them.
class Line : public Platform::Http {
public:
    // LosesAnswers and Silent still run the operation in the store, so they leave a change that
    // was carried out unheard. Garbles and Refuses never reach the store, so nothing has changed
    // there. Tests choose between them to cover both sides of a doubt.
    enum class State { Sound, LosesAnswers, Garbles, Silent, Refuses };

    explicit Line(const std::filesystem::path& file) : Store(file, [] { return 0; }) {}

    std::unique_ptr<Platform::HttpTransfer> Send(const Platform::HttpRequest& request) override {
        auto transfer = std::make_unique<Transfer>();
        // The operation is the last segment of the URL: a path ending in "/getBalances" gives
        // "getBalances".
        const std::string operation = request.Url.substr(request.Url.rfind('/') + 1);
        // With Only empty, Condition holds for each request until a test changes it. With a name
        // in Only, requests for other operations go through as Sound.
        transfer->Condition = Only.empty() || Only == operation ? Condition : State::Sound;
        // The named request uses the condition up, so the game's next attempt at the same
        // operation gets through. This has to come after the transfer has taken its copy.
        if (Only == operation) {
            Only.clear();
            Condition = State::Sound;
        }
        // Just one branch is evaluated, so the store is not touched for Garbles or Refuses. The
        // value of the request's last header is handed to the store as the ticket.
        transfer->Answer = transfer->Condition == State::Garbles ? "<html>"
                           : transfer->Condition == State::Refuses
                               ? Services::Protocol::Refusal(Platform::BackendError::InvalidParams, "refused").Body
                               : Store.Handle(operation, request.Headers.back().second, request.Body).Body;
        return transfer;
    }

    // Public so that tests can question the store directly, whatever the line's condition is.
    Services::BackendStore Store;
    State Condition = State::Sound;
    // The one operation that Condition is for, if not for all: its next request.
    std::string Only;

private:
    // The outcome is fixed when the request is sent: it keeps its own copy of the condition, so
    // changing the line later does not alter a request that is already under way.
    struct Transfer : Platform::HttpTransfer {
        // A silent transfer stays unfinished however often it is polled.
        bool Poll() override { return Condition != State::Silent; }
        std::string Error() const override { return Condition == State::LosesAnswers ? "Timeout was reached" : ""; }
        // The status is 200 even for a refusal or rubbish, so the game can tell those from success
        // only by the body.
        int Status() const override { return 200; }
        // A lost answer has an empty body although Answer holds what the store replied.
        std::string Body() const override { return Condition == State::LosesAnswers ? "" : Answer; }

        State Condition = State::Sound;
        std::string Answer;
    };
};

// A player whose social token is already at hand. Asking for an interactive login fails the test,
// since no flow here should need one.
class KnownIdentity : public Platform::SocialLogin {
public:
    std::string AccessToken() const override { return "identity"; }
    void LogIn(std::function<void(const Platform::SocialLoginResult&)>) override { ADD_FAILURE(); }
};

// Owns the folder of the store files and the services that the game runs on. SocialLogin is left
// to the tests that need it, and the backend client is installed by each launch.
class Account : public GameTest {
protected:
    Account() {
        Platform::Install<Platform::AppStore>(std::make_unique<Services::PretendAppStore>());
        UseBackend("first.db");
    }
    ~Account() override {
        // The scene goes first, while the services that its objects may call are still installed.
        Scene::Shutdown();
        Platform::Uninstall<Platform::AppStore>();
        Platform::Uninstall<Platform::Backend>();
        Platform::Uninstall<Platform::SocialLogin>();
        Platform::Uninstall<Platform::Http>();
    }

    void UseBackend(const std::string& file) {
        // A file name not used before gives a store that knows no accounts, while the device keeps
        // its own data. The new line starts out Sound with Only empty, and mLine must be renewed
        // because the platform owns the object that it points to.
        mLine = &Platform::Install<Platform::Http>(std::make_unique<Line>(mFolder.Path / file));
    }
    // A new install, beside a backend of its own.
    void StartAfresh(const std::string& name) {
        UseBackend(name + ".db");
        mPlatform.Stored.Flushed.clear();
    }

    // A new process, up to the end of its first login.
    void Launch() {
        // A new client has none of the old one's memory of tickets or unanswered requests, just as
        // in a new process. What survives has to come from the device's storage.
        Platform::Install<Platform::Backend>(std::make_unique<Services::BackendClient>("http://backend", ""));
        CrashAndRestart();
        Pass(2);
    }
    // The orderly way to end a run: the game quits and its storage is flushed before the next
    // start. A bare Launch skips both and so stands for a crash.
    void Relaunch() {
        Scene::Quit();
        mPlatform.Stored.Flush();
        Launch();
    }
    // With 100 gems on both sides, and no cloud copy left to ask about.
    void LaunchSettled() {
        Launch();
        // Emptying the wallet first makes the result 100 whatever it held. In a loop's second
        // pass, for instance, 93 goes to 0 and then to 100.
        Wallet().DecreaseGem(Wallet().Gem());
        Wallet().IncreaseGem(100, true);
        SaveLoadManager::Instance->ResetCloudSaveFlag();
        // Gives both changes time to reach the backend, so that a test starts with nothing in
        // doubt.
        Pass(1);
    }

    // Goes to the store without passing through Send, so it neither suffers from Condition nor
    // uses up Only. A body that is not JSON makes value() throw.
    Json Call(const std::string& operation, const std::string& ticket, const std::string& body) {
        return Json::Parse(mLine->Store.Handle(operation, ticket, body).Body).value()["data"];
    }
    // Returns the ticket of the account that the device belongs to at this moment. Tests also use
    // it with a new id to open a second player's account.
    std::string LogIn(const std::string& device) {
        return Call("loginWithDevice", "", R"({"kind":"android","deviceId":")" + device + R"("})")["ticket"].Text();
    }
    // Logs in anew by the game's own device id each time. Once that device is linked to another
    // account this reads the other one, which is why some tests keep the old account's ticket.
    Json Ask(const std::string& operation, const std::string& body = "{}") {
        return Call(operation, LogIn("headless-device"), body);
    }
    int BackendGems() { return Ask("getBalances")["balances"]["GM"].AsInt().value(); }
    // The uploaded save is stored as text, so it is parsed with the game's own reader.
    int CloudStage() {
        return SaveLoadManager::GetSaveDataFromJson(Ask("readUserData")["values"]["SaveGame"].Text())
            ->StageDat.StageIndex;
    }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }

    // Leaves a cloud copy at stage 7, and starts again with nothing stored.
    void Reinstall() {
        LaunchSettled();
        GoToStage(Saved(), 7);
        SaveLoadManager::Instance->SendSaveDataToPlayfab();
        // The upload must have arrived before the device is wiped.
        Pass(1);
        mPlatform.Stored.Flushed.clear();
        // Launch and not Relaunch, whose quit and flush could write the old save back into the
        // emptied storage.
        Launch();
    }

    TempFolder mFolder;
    Line* mLine = nullptr;
};

}  // namespace

TEST_F(Account, ANewPlayerGetsTheStartingGemsOnceAndAFullCatalogue) {
    Launch();
    const int startGem = metaManager::current->getIntMeta("global:startGem");
    EXPECT_TRUE(PlayfabManager::Instance->IsReady());
    // The second start would show a repeated grant as twice the starting amount, in the wallet and
    // in the account.
    Relaunch();
    EXPECT_EQ(Wallet().Gem(), startGem);
    EXPECT_EQ(BackendGems(), startGem);
    EXPECT_EQ(Purchaser::Instance->GetConsumableGemItem(GemTierType::Tier2)->Amount, 650);
    // The first enumerator is skipped; the other packs must each hold four items.
    for (const PackType pack : MembersOf<PackType>().subspan(1))
        EXPECT_EQ(Purchaser::Instance->GetConsumablePackItem(pack)->Pack->Items.size(), 4U) << NameOf(pack);
    // The device id is all that a device login needs, so it must not turn up in the log.
    EXPECT_FALSE(Logged("headless-device"));
}

TEST_F(Account, SpendingCountsExactlyOnceWhateverHappensToIt) {
    // Each mishap strikes right after a spend of 7 gems and may leave the network or the line
    // broken; the loop below repairs both.
    const std::pair<const char*, std::function<void()>> mishaps[] = {{"offline",
                                                                      [&] {
                                                                          mPlatform.Facts.Reach = Reachability::None;
                                                                          Pass(1);
                                                                      }},
                                                                     {"quit at once", [&] { Scene::Quit(); }},
                                                                     {"crash after one frame", [&] { Step(); }},
                                                                     {"answer lost",
                                                                      [&] {
                                                                          mLine->Condition = Line::State::LosesAnswers;
                                                                          Pass(1);
                                                                      }},
                                                                     {"answer lost twice",
                                                                      [&] {
                                                                          mLine->Condition = Line::State::LosesAnswers;
                                                                          Pass(1);
                                                                          // The line still loses answers during this start, so
                                                                          // whatever it sends again goes unheard too. The
                                                                          // loop's own launch is then the third run to deal
                                                                          // with the same spend.
                                                                          Launch();
                                                                      }},
                                                                     {"rubbish",
                                                                      [&] {
                                                                          mLine->Condition = Line::State::Garbles;
                                                                          Pass(1);
                                                                      }},
                                                                     {"never answered", [&] {
                                                                          mLine->Condition = Line::State::Silent;
                                                                          Pass(1);
                                                                      }}};
    LaunchSettled();
    // The seven mishaps run in one continuing account, so expected falls from 100 to 93, 86 and so
    // on down to 51. A spend counted twice or dropped would also upset the rounds after it.
    for (int expected = 100; const auto& [name, mishap] : mishaps) {
        Wallet().DecreaseGem(7);
        expected -= 7;
        mishap();
        mPlatform.Facts.Reach = Reachability::LocalNetwork;
        mLine->Condition = Line::State::Sound;
        // No quit comes before this start, so the spend has to be found in what the device had
        // already stored.
        Launch();
        EXPECT_EQ(Wallet().Gem(), expected) << name;
        EXPECT_EQ(BackendGems(), expected) << name;
        // An empty queue shows that the change is settled and not waiting to be sent once more.
        EXPECT_EQ(Saved().OfflineCurrency.GemAmount, 0) << name;
    }
}

// An add that the account can't hold is refused, and the game keeps it, with a word in its log, to send again: once
// there is room it counts, once.
TEST_F(Account, AnAddThatTheAccountCantHoldIsKeptUntilItCounts) {
    // The balance is an int, so this is the most that an account can hold.
    constexpr int most = std::numeric_limits<int>::max();
    const auto copper = [this] { return Ask("getBalances")["balances"]["KC"].AsInt().value(); };
    LaunchSettled();
    // Fills the account to the brim: with a balance of 40, for example, it adds most - 40. After
    // that not even one more copper fits.
    Ask("addCurrency", fmt::format(R"({{"changeId":"near","code":"KC","amount":{}}})", most - copper()));
    Wallet().IncreaseCopper(100, true);
    Pass(1);
    EXPECT_EQ(copper(), most);
    // The refused 100 are back in the save's queue, from which the next start sends them.
    EXPECT_EQ(Saved().OfflineCurrency.CopperAmount, 100);
    EXPECT_TRUE(Logged("Playfab Error Tag: Currency add."));
    // Makes room for the waiting add: most - 1000 + 100 is the most - 900 expected below.
    Ask("subtractCurrency", R"({"changeId":"room","code":"KC","amount":1000})");
    Relaunch();
    Pass(2);
    EXPECT_EQ(copper(), most - 900);
    EXPECT_EQ(Saved().OfflineCurrency.CopperAmount, 0);
}

// A read of the balances can't tell whether a change whose answer was lost is in them: it is sent again first.
TEST_F(Account, ABalanceReadInTheRunOfAChangeInDoubtCountsItOnce) {
    for (const auto& [name, state] :
         {std::pair{"carried out", Line::State::LosesAnswers}, std::pair{"never carried out", Line::State::Garbles}}) {
        LaunchSettled();
        mLine->Condition = state;
        // Only the spend meets the mishap. The balance read and the second sending of the spend
        // get through.
        mLine->Only = "subtractCurrency";
        Wallet().DecreaseGem(7);
        Pass(1);
        // Asks for the balances while the spend is in doubt. If it was never carried out, a read
        // taken before the resend would put the wallet back to 100; if it was, counting it again
        // would give 86. Both cases must give 93.
        PlayfabManager::Instance->GetCurrenciesUntilRead({});
        Pass(1);
        EXPECT_EQ(Wallet().Gem(), 93) << name;
        EXPECT_EQ(BackendGems(), 93) << name;
        // A fresh start must not find the same spend waiting again.
        Relaunch();
        EXPECT_EQ(Wallet().Gem(), 93) << name;
        EXPECT_EQ(BackendGems(), 93) << name;
    }
}

// A full disk keeps the change out of the save, so a crash undoes it on the device: the account must not have it
// either. Once a save holds it, it reaches the account.
TEST_F(Account, AChangeOfGemsThatNoSaveHoldsDoesNotReachTheAccount) {
    // The changes and their preparation are kept apart, because the popup has to be opened while
    // the disk still has room, so that the save holds the debt.
    const auto spend = [] { Wallet().DecreaseGem(7); };
    const auto offer = [this] {
        InGameUI::Instance->FlyingGemPopup->Open(4, CurrencyType::Gem);
        Pass(1);
    };
    const auto take = [] { InGameUI::Instance->FlyingGemPopup->OnTakeClicked(); };
    // Gems is what the wallet and the account must both show at the end. From 100, a spend that is
    // lost in a crash leaves 100 and one that gets saved leaves 93. The package of 4 ends at 104
    // either way.
    const struct {
        const char* Name;
        std::function<void()> Before, Change;
        bool Crash;
        int Gems;
    } cases[] = {{"spent, then a crash", {}, spend, true, 100},
                 {"spent, then closed with room again", {}, spend, false, 93},
                 // Still owed after the crash, and so taken once more.
                 {"a package taken, then a crash", offer, take, true, 104},
                 {"a package taken, then closed with room again", offer, take, false, 104}};
    for (const auto& [name, before, change, crash, gems] : cases) {
        LaunchSettled();
        // Empty for the spending cases, and calling an empty std::function would throw.
        if (before) before();
        // From here until room returns, the change lives in the game's memory only.
        mPlatform.Stored.IsFull = true;
        change();
        Pass(1);
        mPlatform.Stored.IsFull = false;
        // The crash drops that memory, while the orderly quit gets to save it now that there is
        // room.
        crash ? Launch() : Relaunch();
        // Tapped in each case. It pays out only where the package is still owed, which is after
        // the crash; in the others it must add nothing.
        InGameUI::Instance->FlyingGemPopup->OnTakeClicked();
        Pass(2);
        // One more orderly start, so that the wallet is compared after a fresh login and not just
        // as the last run left it.
        Relaunch();
        EXPECT_EQ(Wallet().Gem(), gems) << name;
        EXPECT_EQ(BackendGems(), gems) << name;
    }
}

TEST_F(Account, ChangesMadeWhileLoggedOutAreReplayedAndTheLoginIsRetried) {
    LaunchSettled();
    mPlatform.Facts.Reach = Reachability::None;
    Relaunch();
    Wallet().DecreaseGem(30);
    Wallet().IncreaseGem(10, true);
    // The queue holds the net sum of what was done offline: -30 + 10 = -20.
    EXPECT_EQ(Saved().OfflineCurrency.GemAmount, -20);
    mPlatform.Facts.Reach = Reachability::LocalNetwork;
    // The game is not restarted here: the running one has to log in by itself once the network is
    // back, and then send the -20, which makes 80.
    EXPECT_TRUE(PassUntil([] { return PlayfabManager::Instance->IsReady(); }, 40));
    EXPECT_EQ(BackendGems(), 80);
    EXPECT_EQ(Wallet().Gem(), 80);
}

TEST_F(Account, AnotherBackendIsHandedTheWalletInPlaceOfTheStartingGems) {
    LaunchSettled();
    // This store has never met the device, so its login opens a new account there, while the
    // device still has its 100 gems.
    UseBackend("second.db");
    Relaunch();
    // The first start hands the wallet over. The second shows that this is not repeated and that
    // no starting gems are added on top.
    Relaunch();
    EXPECT_EQ(Wallet().Gem(), 100);
    EXPECT_EQ(BackendGems(), 100);
}

TEST_F(Account, PlayBetweenALateLoginAndTheHandOverNeitherDoublesNorWipesTheWallet) {
    LaunchSettled();
    // Both rounds continue with the same device, so expected goes from 100 to 105 and then to 110,
    // each time against a store that is new to it.
    for (int expected = 100; const bool quits : {false, true}) {
        UseBackend(quits ? "third.db" : "second.db");
        mPlatform.Facts.Reach = Reachability::None;
        // Starting without a network makes the login come late, in the middle of play.
        Relaunch();
        mPlatform.Facts.Reach = Reachability::LocalNetwork;
        ASSERT_TRUE(PassUntil([] { return PlayfabManager::Instance->IsAuthenticated(); }, 10));
        // Earned when the login is through but the account may not have been handed the wallet
        // yet. Counted both in the wallet and as a separate change it would come out as 110 in the
        // first round; overwritten, as 100.
        Wallet().IncreaseGem(5, true);
        expected += 5;
        SaveLoadManager::Instance->SendSaveDataToPlayfab();
        // The first round leaves time for the hand-over to finish. The second quits soon after the
        // login, so the next start has to complete it.
        Pass(quits ? 1 : 30);
        Relaunch();
        EXPECT_EQ(Wallet().Gem(), expected) << quits;
        EXPECT_EQ(BackendGems(), expected) << quits;
    }
}

TEST_F(Account, ABackendThatLosesTheAccountDuringPlayIsHandedTheWallet) {
    LaunchSettled();
    Pass(25);
    UseBackend("second.db");
    // The purchase itself does not matter. It is a request with a ticket that the new store
    // doesn't know, and its refusal is how the game learns that its login is gone.
    Platform::Get<Platform::Backend>().CreditPurchase("refused", "100gem", "", {},
                                                      [](const Platform::BackendError&) {});
    Pass(1);
    EXPECT_FALSE(PlayfabManager::Instance->IsReady());
    // The game has to log in again and hand over its wallet without a restart.
    ASSERT_TRUE(PassUntil([] { return PlayfabManager::Instance->IsReady(); }, 61));
    // A spend after the recovery must count in the new account as usual: 100 - 7 = 93.
    Wallet().DecreaseGem(7);
    Pass(1);
    Relaunch();
    EXPECT_EQ(Wallet().Gem(), 93);
    EXPECT_EQ(BackendGems(), 93);
}

TEST_F(Account, WhatIsSentDuringALoginToAnotherAccountDoesNotReachIt) {
    LaunchSettled();
    GoToStage(Saved(), 7);
    SaveLoadManager::Instance->SendSaveDataToPlayfab();
    Platform::Backend& backend = Platform::Get<Platform::Backend>();
    // Ties the identity to the first account, which holds stage 7 and 100 gems. The next login
    // then moves the client to a second account, so that logging in by the identity leads back to
    // the first.
    backend.LinkSocial("identity", true, [] {}, {});
    backend.LoginWithDevice(Platform::DeviceKind::Android, "second-device", "", [](const auto&) {}, {});
    Pass(1);

    // From now on the game's stage and spending belong to the second account.
    GoToStage(Saved(), 2);
    bool switched = false;
    backend.LoginWithSocial("identity", [&switched](const auto&) { switched = true; }, {});
    // Sends in each frame, so that some requests fall before the switch and some while it is under
    // way. Ten frames without an answer end the loop, and the check of switched then fails.
    for (int frame = 0; frame < 10 && !switched; ++frame) {
        SaveLoadManager::Instance->SendSaveDataToPlayfab();
        Wallet().DecreaseGem(1);
        Step();
    }
    Pass(1);
    EXPECT_TRUE(switched);
    // Read through the first device, hence from the first account: stage 2 and the spent gems must
    // not have arrived there.
    EXPECT_EQ(CloudStage(), 7);
    EXPECT_EQ(BackendGems(), 100);
}

TEST_F(Account, AFreshInstallLeavesTheCloudCopyAloneUntilThePlayerDeclinesIt) {
    Reinstall();
    // Tries to upload before the player has answered, and again after a restart, when the question
    // is still open. Both times the copy at stage 7 must stay.
    SaveLoadManager::Instance->SendSaveDataToPlayfab();
    Relaunch();
    SaveLoadManager::Instance->SendSaveDataToPlayfab();
    Pass(1);
    EXPECT_EQ(CloudStage(), 7);
    Tap(CloudSaveConfirmationUI::Instance->CancelButton);
    SaveLoadManager::Instance->SendSaveDataToPlayfab();
    Pass(1);
    // Once declined, the old copy may be replaced, and the upload carries the fresh game's stage
    // 1.
    EXPECT_EQ(CloudStage(), 1);
}

TEST_F(Account, AnAcceptedCloudCopyComesWithTheAccountsGems) {
    Reinstall();
    Tap(CloudSaveConfirmationUI::Instance->ConfirmButton);
    // Earned in the wallet that the accepted copy is about to replace. The account's 100 must win,
    // not 105.
    Wallet().IncreaseGem(5, true);
    Pass(2);
    EXPECT_EQ(Saved().StageDat.StageIndex, 7);
    EXPECT_EQ(Wallet().Gem(), 100);
    EXPECT_EQ(BackendGems(), 100);
    // The request to load the copy must be cleared, or the next start would act on it again.
    EXPECT_FALSE(Saved().LoadCloudSave);
}

TEST_F(Account, JoiningAnAccountRightAfterALateFirstLoginDoesNotDoubleItsGems) {
    Platform::Install<Platform::SocialLogin>(std::make_unique<KnownIdentity>());
    LaunchSettled();
    SaveLoadManager::Instance->SendSaveDataToPlayfab();
    // Links the identity to this account, so that the later install can find it again.
    PlayfabFacebook::Instance().LoginWithFacebookProcedure();
    Pass(1);
    // With its device given away to another account, the next install is a stranger to this one.
    Platform::Backend& backend = Platform::Get<Platform::Backend>();
    backend.LoginWithDevice(Platform::DeviceKind::Android, "second-device", "", [](const auto&) {}, {});
    Pass(1);
    // The device id now leads to the second account, so a wiped device no longer gets back to the
    // first by its device login alone.
    backend.LinkDevice(Platform::DeviceKind::Android, "headless-device", "", [] {}, {});
    Pass(1);

    mPlatform.Stored.Flushed.clear();
    mPlatform.Facts.Reach = Reachability::None;
    Launch();
    mPlatform.Facts.Reach = Reachability::LocalNetwork;
    // Stops as soon as the login is through, so that the join is requested while the first login
    // may still be settling its account.
    ASSERT_TRUE(PassUntil([] { return PlayfabManager::Instance->IsAuthenticated(); }, 10));
    PlayfabFacebook::Instance().LoginWithFacebookProcedure();
    // The join waits for the first login to have settled the account.
    ASSERT_TRUE(PassUntil([] { return CloudSaveConfirmationUI::Instance->CanvasParent->IsActive(); }, 30));
    Tap(CloudSaveConfirmationUI::Instance->ConfirmButton);
    Pass(30);
    EXPECT_EQ(Wallet().Gem(), 100);
    // BackendGems logs in by device id, so this is the balance of the account in which the device
    // ends up. Gems of the new install added on top would show as more than 100.
    EXPECT_EQ(BackendGems(), 100);
    EXPECT_TRUE(PlayfabManager::Instance->IsReady());
}

TEST_F(Account, ATakenOverCopyDoesNotReplayTheQueueOfTheDeviceThatWroteIt) {
    LaunchSettled();
    GoToStage(Saved(), 7);
    // The writer's next start sends this, or has already; it also pays the gems that it owes.
    Saved().OfflineCurrency.GemAmount = -20;
    // The copy now carries a queued -20 and an owed 40. Replaying them here would end at 80, 140
    // or 120 gems instead of 100.
    Saved().OwedRewards = {{"FlyingGemPopup", CurrencyType::Gem, 40}};
    SaveLoadManager::Instance->SendSaveDataToPlayfab();
    Pass(1);
    mPlatform.Stored.Flushed.clear();
    Launch();
    Tap(CloudSaveConfirmationUI::Instance->ConfirmButton);
    Pass(2);
    Relaunch();
    EXPECT_EQ(Saved().StageDat.StageIndex, 7);
    EXPECT_EQ(Saved().OfflineCurrency.GemAmount, 0);
    // Progress is taken over, but the debts of the device that wrote the copy stay behind.
    EXPECT_TRUE(Saved().OwedRewards.empty());
    EXPECT_EQ(Wallet().Gem(), 100);
    EXPECT_EQ(BackendGems(), 100);
}

TEST_F(Account, AFailedDeviceLinkLeavesTheGameInItsOwnAccount) {
    Platform::Install<Platform::SocialLogin>(std::make_unique<KnownIdentity>());
    // The identity belongs to a second account with 500 gems, so the Facebook login makes the game
    // try to move its device there.
    const std::string other = LogIn("other-device");
    Call("linkSocial", other, R"({"token":"identity"})");
    Call("addCurrency", other, R"({"changeId":"a","code":"GM","amount":500})");
    LaunchSettled();
    // Each round spends 5 + 7 + 7 = 19, so expected is 81 after the first and 62 after the second.
    for (int expected = 100; const Line::State failure : {Line::State::Refuses, Line::State::LosesAnswers}) {
        // Queued, for the next start to replay.
        mPlatform.Facts.Reach = Reachability::None;
        Wallet().DecreaseGem(5);
        Pass(1);
        mPlatform.Facts.Reach = Reachability::LocalNetwork;
        // Only the link request fails. When it is refused the store does nothing, but when its
        // answer is lost the store has carried the link out. BackendGems logs in by device, so in
        // that case too the device has to end up in its own account.
        mLine->Only = "linkDevice";
        mLine->Condition = failure;
        PlayfabFacebook::Instance().LoginWithFacebookProcedure();
        // Spent while the link is under way, and after it has failed.
        ASSERT_TRUE(PassUntil([] { return SaveLoadManager::Instance->IsHoldingCloudUpload(); }, 1));
        Wallet().DecreaseGem(7);
        Pass(1);
        EXPECT_TRUE(Logged("Playfab Error Tag: Link Android device failed."));
        Wallet().DecreaseGem(7);
        expected -= 19;
        Pass(1);
        // A failed join must not leave a request to load the other account's copy at the next
        // start.
        EXPECT_FALSE(Saved().LoadCloudSave);
        Relaunch();
        EXPECT_EQ(Wallet().Gem(), expected) << static_cast<int>(failure);
        EXPECT_EQ(BackendGems(), expected) << static_cast<int>(failure);
        // None of the spending may reach the account that the game did not get into.
        EXPECT_EQ(Call("getBalances", other, "{}")["balances"]["GM"].AsInt(), 500);
    }
}

// Spent offline, or sent without an answer, in the account that the device then leaves: it gets there even if what the
// join sends it is lost on the way.
TEST_F(Account, WhatAJoinLeavesUnsentIsChargedToTheAccountLeft) {
    Platform::Install<Platform::SocialLogin>(std::make_unique<KnownIdentity>());
    for (const auto& [name, atTheJoin] :
         {std::pair{"answered", Line::State::Sound}, std::pair{"lost on the way", Line::State::Garbles}}) {
        // The round before ended with the device in the other account, so each one needs a fresh
        // store and wiped storage. The other account has to be made after this, in the new store.
        StartAfresh(name);
        const std::string other = LogIn("other-device");
        Call("linkSocial", other, R"({"token":"identity"})");
        Call("addCurrency", other, R"({"changeId":"a","code":"GM","amount":500})");
        LaunchSettled();
        // Kept because a login by device will lead to the other account after the join. This
        // ticket still reads the one that was left.
        const std::string own = Platform::Get<Platform::Backend>().Ticket();
        mLine->Only = "subtractCurrency";
        // The store never sees this spend of 7, but the game can't know that, so it has to send it
        // again.
        mLine->Condition = Line::State::Garbles;
        Wallet().DecreaseGem(7);
        Pass(1);
        mPlatform.Facts.Reach = Reachability::None;
        Wallet().DecreaseGem(5);
        Pass(1);
        mPlatform.Facts.Reach = Reachability::LocalNetwork;
        // Applies to the first spend that is sent during the join. With Sound it changes nothing;
        // with Garbles that sending is lost as well.
        mLine->Only = "subtractCurrency";
        mLine->Condition = atTheJoin;
        PlayfabFacebook::Instance().LoginWithFacebookProcedure();
        // The wallet showing the other account's 500 is the sign that the join went through.
        ASSERT_TRUE(PassUntil([] { return Wallet().Gem() == 500; }, 30)) << name;
        Pass(2);
        EXPECT_EQ(Saved().OfflineCurrency.GemAmount, 0) << name;
        Relaunch();
        // Both spends arrive in the account left, once each: 100 - 7 - 5 = 88. The joined account
        // stays at 500.
        EXPECT_EQ(Call("getBalances", own, "{}")["balances"]["GM"].AsInt(), 88) << name;
        EXPECT_EQ(Call("getBalances", other, "{}")["balances"]["GM"].AsInt(), 500) << name;
        EXPECT_EQ(Wallet().Gem(), 500) << name;
    }
}

// As after a game that died while its link to another account went through: what was sent in the account that it was
// in, and not heard of, and what waits in the save's queue, still reach that account once.
TEST_F(Account, ChangesOfOneAccountReachItOnceWhenTheDeviceIsFoundInAnother) {
    for (const auto& [name, state] :
         {std::pair{"carried out", Line::State::LosesAnswers}, std::pair{"never carried out", Line::State::Garbles}}) {
        StartAfresh(name);
        const std::string other = LogIn("other-device");
        Call("addCurrency", other, R"({"changeId":"a","code":"GM","amount":500})");
        LaunchSettled();
        const std::string own = Platform::Get<Platform::Backend>().Ticket();
        mLine->Only = "subtractCurrency";
        // LosesAnswers has taken the 7 off already and Garbles has not. Sending it again must end
        // at 88 in both cases, not at 81 in the first.
        mLine->Condition = state;
        Wallet().DecreaseGem(7);
        Pass(1);
        mPlatform.Facts.Reach = Reachability::None;
        Wallet().DecreaseGem(5);
        Pass(1);
        mPlatform.Facts.Reach = Reachability::LocalNetwork;
        // Done in the store behind the game's back, so the game learns of it only when its next
        // login by device answers with the other account.
        Call("linkDevice", other, R"({"kind":"android","deviceId":"headless-device"})");
        Relaunch();
        Pass(2);
        EXPECT_EQ(Call("getBalances", own, "{}")["balances"]["GM"].AsInt(), 88) << name;
        EXPECT_EQ(Call("getBalances", other, "{}")["balances"]["GM"].AsInt(), 500) << name;
        EXPECT_EQ(Wallet().Gem(), 500) << name;
        EXPECT_EQ(Saved().OfflineCurrency.GemAmount, 0) << name;
        // Another start must not send the settled changes again, to either account.
        Relaunch();
        EXPECT_EQ(Call("getBalances", own, "{}")["balances"]["GM"].AsInt(), 88) << name;
        EXPECT_EQ(Wallet().Gem(), 500) << name;
    }
}

// The queue that a start in its own account sent, and heard nothing of, reaches that account under its id alone.
TEST_F(Account, AQueueSentUnheardReachesItsAccountOnceWhenTheDeviceIsFoundInAnother) {
    const std::string other = LogIn("other-device");
    Call("addCurrency", other, R"({"changeId":"a","code":"GM","amount":500})");
    LaunchSettled();
    const std::string own = Platform::Get<Platform::Backend>().Ticket();
    mPlatform.Facts.Reach = Reachability::None;
    Wallet().DecreaseGem(5);
    Pass(1);
    mPlatform.Facts.Reach = Reachability::LocalNetwork;
    mLine->Only = "subtractCurrency";
    mLine->Condition = Line::State::Silent;
    // This start sends the queued -5. The store carries it out, but the request never finishes, so
    // the game still counts it as open.
    Relaunch();
    EXPECT_EQ(Call("getBalances", own, "{}")["balances"]["GM"].AsInt(), 95);
    Call("linkDevice", other, R"({"kind":"android","deviceId":"headless-device"})");
    Relaunch();
    Pass(2);
    // Sent again under the same id, the -5 is recognised and the balance stays at 95; under a new
    // one it would drop to 90.
    EXPECT_EQ(Call("getBalances", own, "{}")["balances"]["GM"].AsInt(), 95);
    EXPECT_EQ(Wallet().Gem(), 500);
    EXPECT_EQ(Saved().OfflineCurrency.GemAmount, 0);
}

TEST_F(Account, AFailedDeviceLinkRightAfterALateFirstLoginStillGivesTheStartingGems) {
    Platform::Install<Platform::SocialLogin>(std::make_unique<KnownIdentity>());
    // The identity is already another account's, so the login below leads to a device link, which
    // is then refused.
    Call("linkSocial", LogIn("other-device"), R"({"token":"identity"})");
    mPlatform.Facts.Reach = Reachability::None;
    Launch();
    mPlatform.Facts.Reach = Reachability::LocalNetwork;
    ASSERT_TRUE(PassUntil([] { return PlayfabManager::Instance->IsAuthenticated(); }, 10));
    mLine->Only = "linkDevice";
    mLine->Condition = Line::State::Refuses;
    PlayfabFacebook::Instance().LoginWithFacebookProcedure();
    // Leaves time for the failed join and for the interrupted first login to finish its grant.
    Pass(30);
    const int startGem = metaManager::current->getIntMeta("global:startGem");
    EXPECT_EQ(Wallet().Gem(), startGem);
    Relaunch();
    // The restart checks that the grant is neither missing nor made a second time.
    EXPECT_EQ(Wallet().Gem(), startGem);
    EXPECT_EQ(BackendGems(), startGem);
}

TEST_F(Account, APurchaseEndsOnceAndASecondOneMeanwhileIsRefused) {
    LaunchSettled();
    std::vector<std::string> ends;
    const auto note = [&ends](bool bought, const ConsumableItem*, const std::string& info) {
        ends.push_back(bought ? "bought" : info);
    };
    // An unknown item ends at once and must not count as a purchase in progress, or the next call
    // would be refused as well.
    Purchaser::Instance->BuyConsumable("nothing", note);
    Purchaser::Instance->BuyConsumable("100gem", note);
    Purchaser::Instance->BuyConsumable("100gem", note);
    // Closing the sheet without choosing counts as a cancel by the user. The first purchase
    // therefore ends last, after the second has been refused.
    Scene::Find("StandInSheet")->Destroy();
    Pass(1);
    EXPECT_EQ(ends,
              (std::vector<std::string>{"Item not found or not available for purchase.",
                                        "There is already a purchase process!", "Purchase failed: UserCancelled"}));
    EXPECT_EQ(BackendGems(), 100);
}

// The grant is flushed before the store is told, so a game that dies in between is offered the purchase again, and then
// only tells the store to forget it.
TEST_F(Account, APurchaseWhoseAnswerNeverCameIsGrantedOnceAtTheNextStart) {
    LaunchSettled();
    // Counts cards and items together, including PreAmount, so that a pack granted twice shows as
    // a larger sum wherever its contents land.
    const auto held = [] {
        int count = 0;
        for (const CardData& card : Saved().Cards) count += card.Amount;
        for (const ItemData& item : Saved().Items) count += item.Amount + item.PreAmount;
        return count;
    };
    const int before = held();
    const auto pending = [this] { return Ask("pendingPurchases")["purchases"].Size(); };
    // The account is credited and the purchase kept pending, without the game being told: the
    // state after a payment whose answer never came.
    Ask("creditPurchase", R"({"changeId":"paid","itemId":"pack_1","keepPending":true})");
    // The game dies before its confirm gets through.
    mLine->Condition = Line::State::Refuses;
    // One refusal is enough: the pack is granted on the device while the backend still lists the
    // purchase.
    mLine->Only = "confirmPurchase";
    Relaunch();
    ASSERT_TRUE(PassUntil([] { return !Saved().PackDat.PurchasedPacks.empty(); }, 30));
    EXPECT_EQ(pending(), 1U);
    // A crash, so the next run knows of the grant only through what was flushed.
    Launch();
    Pass(20);
    EXPECT_EQ(pending(), 0U);
    // The pack holds 12 pieces, so a second grant would give before + 24.
    EXPECT_EQ(held(), before + 12);
    EXPECT_EQ(Saved().PackDat.PurchasedPacks, std::vector{PackType::pack_1});
    // The 300 gems of the pack are on top of the settled 100, once.
    EXPECT_EQ(Wallet().Gem(), 400);
    EXPECT_EQ(BackendGems(), 400);
    EXPECT_FALSE(mPlatform.Stored.Has(Purchaser::JournalKey));
}

// Whatever the game's buttons do: the store refuses while it is in doubt itself, and the backend while it keeps the
// first purchase pending. The first arrives once.
TEST_F(Account, APackThatMayStillArriveIsNotSoldAgain) {
    LaunchSettled();
    std::vector<std::string> ends;
    const auto buy = [&] {
        Purchaser::Instance->BuyConsumable("pack_1", [&ends](bool bought, const ConsumableItem*, const auto& info) {
            ends.push_back(bought ? "bought" : info);
        });
        Pass(0.5);
        // A refused purchase opens no sheet, so there may be nothing to tap. The last button is
        // the one that goes through with the purchase.
        if (GameObject* sheet = Scene::Find("StandInSheet")) Tap(sheet->GetAllInChildren<Button>().back());
        Pass(1);
    };
    // Only is empty, so each answer is lost from here on: the store carries the purchase out, but
    // the game can't tell.
    mLine->Condition = Line::State::LosesAnswers;
    buy();
    EXPECT_EQ(PackOfferManager::StateOf(PackType::pack_1), PackState::MayArrive);
    buy();
    mLine->Condition = Line::State::Sound;
    // A new app store has no memory of the purchase in doubt, so this time the refusal has to come
    // from the backend.
    Platform::Install<Platform::AppStore>(std::make_unique<Services::PretendAppStore>());
    buy();
    // Each refusal reads as the purchase on its way, which it is.
    EXPECT_EQ(ends, (std::vector<std::string>{"", "", ""}));
    // Credited once: 100 + 300. A second sale would make it 700.
    EXPECT_EQ(BackendGems(), 400);
    ASSERT_TRUE(PassUntil([] { return !Saved().PackDat.PurchasedPacks.empty(); }, 30));
    Pass(1);
    EXPECT_EQ(Wallet().Gem(), 400);
    EXPECT_EQ(Ask("pendingPurchases")["purchases"].Size(), 0U);
}

TEST_F(Account, OffersPreferTheLatestPacksThatAreNotBoughtAndRestBetweenPeriods) {
    LaunchSettled();
    PackOfferManager& offers = *PackOfferManager::Instance;
    // The number beside each pack is the stage that it needs. At MaxStage 30, pack_9 with 50 is
    // out of reach and pack_7 with 25 is bought, which leaves pack_5 and then pack_3.
    offers.POffers.OfferList = {
        {PackType::pack_9, 50}, {PackType::pack_7, 25}, {PackType::pack_5, 20}, {PackType::pack_3, 10}};
    Saved().StageDat.MaxStage = 30;
    SaveLoadManager::Instance->SetPackPurchased(PackType::pack_7);
    const ConsumableItem *first = nullptr, *second = nullptr;
    ASSERT_TRUE(offers.RequestOffer(first, second));
    EXPECT_EQ(first->PackT, PackType::pack_5);
    EXPECT_EQ(second->PackT, PackType::pack_3);

    // The settings are in hours and Away takes seconds; the extra 5 puts the clock safely past the
    // end of the period. An offer time of 2 hours would give 7205.
    Away(metaManager::current->getIntMeta("global:packOfferTimeHour") * 3600 + 5);
    Pass(3);
    EXPECT_FALSE(offers.RequestOffer(first, second));
    // The rest has to run out as well before RequestOffer succeeds again.
    Away(metaManager::current->getIntMeta("global:packOfferSleepHour") * 3600 + 5);
    EXPECT_TRUE(offers.RequestOffer(first, second));
}

}  // namespace VarnikTowerDefence
