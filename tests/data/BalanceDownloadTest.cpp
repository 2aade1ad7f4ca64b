/*
 * Runs the balance download through the real curl client against small local servers, and checks
 * which document the game ends up with and what it caches. StartAgainst serves one answer and
 * steps the scene until the balance should be ready. UsesShippedCopy then tells whether the game
 * fell back on the document it ships with. The later tests cover a silent server, no server, no
 * network and caches that must be replaced.
 */
#include <future>

#include "platform/Registry.h"
#include "platform/desktop/CurlHttp.h"
#include "support/Listening.h"
#include "support/RulesTest.h"

namespace VarnikTowerDefence {
namespace {

using namespace std::chrono_literals;

class BalanceSource : public RulesTest {
protected:
    BalanceSource() { Platform::Install<Platform::Http>(std::make_unique<Platform::CurlHttp>()); }
    ~BalanceSource() override {
        // The scene is shut down first, so that nothing in it outlives the Http it was started
        // with.
        Scene::Shutdown();
        Platform::Uninstall<Platform::Http>();
    }

    // A first start against a server that answers so. Game time stands still until the answer has been sent.
    void StartAgainst(int status, const std::string& body) {
        // Declared before the server, whose callbacks refer to it. It can be fulfilled once only:
        // a second request to the same server would make set_value throw.
        std::promise<void> answered;
        httplib::Server server;
        server.Get("/meta/Plomwick.php", [&](const httplib::Request& request, httplib::Response& response) {
            mQuery = request.get_param_value("t");
            response.status = status;
            response.set_content(body, "application/json");
        });
        // The logger runs after the response has been written, whereas the handler runs before, so
        // the signal is given here.
        server.set_logger([&](const auto&, const auto&) { answered.set_value(); });
        const Listening site(server);
        mPlatform.Facts.Configured.BalanceServer = "http://" + site.Address;
        LoadScene(AddRules);
        const auto sent = answered.get_future();
        // Each try waits up to a real millisecond and then steps the scene, so a lost answer ends
        // the loop after some ten seconds instead of hanging the test.
        for (int tries = 0; tries < 10'000 && sent.wait_for(1ms) != std::future_status::ready; ++tries) Scene::Step();
        Pass(1);
        // The answer has been sent, but it is taken up only during the second second of game time.
        EXPECT_FALSE(Balance().IsReady());
        Pass(1);
    }
    // Compares both the flushed cache, byte for byte, and the document in use, so a fallback that
    // was not stored fails too.
    bool UsesShippedCopy() const {
        return Balance().IsReady() && Cached() == metaManager::LoadResourceTextfile("MetaData/meta.json") &&
               Balance().meta().Dump() == Json::Parse(Cached())->Dump();
    }
    // Reads what was flushed, not merely set; at() throws if nothing was.
    std::string Cached() const { return mPlatform.Stored.Flushed.at(metaManager::CacheKey); }

    std::string mQuery;
};

TEST_F(BalanceSource, AGoodAnswerIsUsedAndKeptForLaterStarts) {
    // The leading space would be lost if the document were parsed and written out again, so the
    // cache must hold the text as received.
    const std::string body = " " + mDocument.Dump();
    StartAgainst(200, body);
    EXPECT_EQ(mQuery, "20300101120000");
    EXPECT_EQ(Cached(), body);
    // The server is gone by now, and the balance is ready without a step, so it comes from the
    // cache.
    LoadScene(AddRules);
    EXPECT_TRUE(Balance().IsReady());
    EXPECT_EQ(Balance().getMetaVersion(), "0.4.9");
}

TEST_F(BalanceSource, AnErrorOrRubbishGivesTheShippedCopy) {
    Json shortRoad = mDocument;
    // Twelve waves at five to a stage end the road at stage 2, while prestige asks for stage 10.
    shortRoad.Find("wave")->Set("maxLevel", 12);
    const std::pair<int, std::string> answers[] = {
        {500, mDocument.Dump()}, {200, "<html>Sign in</html>"}, {200, ""}, {200, shortRoad.Dump()}};
    for (const auto& [status, body] : answers) {
        // Without this the copy cached by the previous answer would be found, and the start would
        // not be a first one.
        metaManager::ClearMeta();
        StartAgainst(status, body);
        EXPECT_TRUE(UsesShippedCopy()) << status << body;
    }
    EXPECT_TRUE(Logged("map:Prestige:passStage is 10, past the end of the road at stage 2"));
}

TEST_F(BalanceSource, ASilentServerIsGivenUpAfterFiveSeconds) {
    std::promise<void> release;
    httplib::Server server;
    // The future is shared because httplib keeps handlers in a std::function, which needs them
    // copyable.
    server.Get(".*", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    const Listening site(server);
    mPlatform.Facts.Configured.BalanceServer = "http://" + site.Address;
    LoadScene(AddRules);
    Pass(6.3);
    EXPECT_FALSE(Balance().IsReady());
    // The fallback comes between 6.3 and 6.7 seconds of game time after loading.
    Pass(0.4);
    // Must be reached before the server is torn down, or the handler would wait for ever.
    release.set_value();
    EXPECT_TRUE(Logged("metaManager: download timeout"));
    EXPECT_TRUE(UsesShippedCopy());
}

TEST_F(BalanceSource, WithoutAServerOrANetworkTheShippedCopyIsUsedAtOnce) {
    LoadScene(AddRules);
    EXPECT_TRUE(UsesShippedCopy());

    metaManager::ClearMeta();
    // A server is configured so that the missing network alone decides.
    mPlatform.Facts.Configured.BalanceServer = "http://127.0.0.1:1";
    mPlatform.Facts.Reach = Platform::Reachability::None;
    LoadScene(AddRules);
    EXPECT_TRUE(UsesShippedCopy());
    EXPECT_TRUE(Logged("metaManager: no internet!"));
}

TEST_F(BalanceSource, AnOldOrUnusableCacheIsReplaced) {
    // Versions compare by number, so 0.4.10 is newer than 0.4.9 and stays, while 0.5 is replaced
    // for lacking a third part. The lowest maxLevel kept, 50, is ten stages of five waves, just
    // enough to reach the prestige stage.
    const struct {
        const char *Path, *Value;
        bool Replaced;
    } cases[] = {{"metaVersion", R"("0.4.10")", false},
                 {"metaVersion", R"("0.4.8")", true},
                 {"metaVersion", R"("0.5")", true},
                 {"metaVersion", R"("0.4.9b")", true},
                 {"metaVersion", "null", true},
                 {"wave:wavePerStage", "0", true},
                 {"wave:wavePerStage", "1", true},
                 {"wave:wavePerStage", "2", false},
                 {"wave:wavePerStage", "7", false},
                 {"wave:wavePerStage", "8", true},
                 {"wave:maxLevel", "4", true},
                 {"wave:maxLevel", "49", true},
                 {"wave:maxLevel", "50", false},
                 {"limit:storeStage", "101", true},
                 {"limit:globalUpgradeStage", "101", true},
                 {"limit:itemStage", "100", false},
                 {"limit:itemStage", "101", true},
                 {"global:minPrestigeStage", "100", false},
                 {"global:minPrestigeStage", "101", true},
                 {"wave:maxTime", "10.5", true},
                 {"tower:rankPerLevel", "0", true},
                 {"tower:rankPerlevelFactor", "-1", true},
                 {"global:fastForwardFactorHasTime", "0", true},
                 {"cardMeta:RequiredCardsTable", "[]", true},
                 {"enemy:0:minLevel", "1", true},
                 {"enemy:1:maxCount", "2000000000", true}};
    const Json good = mDocument;
    for (const auto& [path, value, replaced] : cases) {
        // Each case starts from the good document again, so that exactly one value is wrong.
        mDocument = good;
        Tune(path, value);
        mPlatform.Stored.Set(metaManager::CacheKey, mDocument.Dump());
        mPlatform.Stored.Flush();
        LoadScene(AddRules);
        EXPECT_EQ(UsesShippedCopy(), replaced) << path << " = " << value;
    }
}

}  // namespace
}  // namespace VarnikTowerDefence
