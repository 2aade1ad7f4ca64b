#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "platform/desktop/CurlHttp.h"
#include "services/backend/BackendServer.h"
#include "services/backend/BackendStore.h"
#include "support/TempFolder.h"

using Engine::Json;
using namespace Services;

namespace {

class Backend : public testing::Test {
protected:
    Json Call(const std::string& operation, const std::string& ticket, const std::string& body = "{}") {
        return Json::Parse(mStore->Handle(operation, ticket, body).Body).value();
    }
    Json LogIn(const std::string& device) {
        return Call("loginWithDevice", "", R"({"kind":"android","deviceId":")" + device + "\"}")["data"];
    }
    std::string TicketOf(const std::string& device) { return LogIn(device)["ticket"].Text(); }
    std::string BalancesOf(const std::string& ticket) { return Call("getBalances", ticket)["data"]["balances"].Dump(); }
    static int CodeOf(const Json& answer) { return answer["error"]["code"].AsInt().value_or(0); }

    TempFolder mFolder;
    std::int64_t mNow = 1'000'000;
    std::optional<BackendStore> mStore{std::in_place, mFolder.Path / "backend.db", [this] { return mNow; }};
};

Json Post(int port, const std::string& path, const std::string& body, int status) {
    const auto transfer = Platform::CurlHttp().Send(
        {fmt::format("http://127.0.0.1:{}{}", port, path), body, {{"Content-Type", "application/json"}}});
    while (!transfer->Poll()) std::this_thread::yield();
    EXPECT_EQ(transfer->Status(), status) << path;
    return Json::Parse(transfer->Body()).value_or(Json());
}

}  // namespace

TEST_F(Backend, ATicketReachesOnlyItsOwnAccountAndOnlyForAWhile) {
    const std::string anna = TicketOf("anna"), bert = TicketOf("bert");
    Call("writeUserData", anna, R"({"values":{"SaveGame":"'; DROP TABLE players; --"}})");
    EXPECT_EQ(Call("readUserData", anna)["data"]["values"]["SaveGame"].Text(), "'; DROP TABLE players; --");
    EXPECT_EQ(Call("readUserData", bert)["data"]["values"].Size(), 0U);
    EXPECT_EQ(CodeOf(Call("readUserData", "")), 1074);
    EXPECT_EQ(CodeOf(Call("readUserData", "guess")), 1100);
    mNow += 15 * 86'400;
    EXPECT_EQ(Call("readUserData", anna)["error"]["name"].Text(), "InvalidSessionTicket");
    EXPECT_EQ(LogIn("anna")["newlyCreated"].AsBool(), false);
    EXPECT_EQ(LogIn("bert")["newlyCreated"].AsBool(), true);
}

TEST_F(Backend, AChangeOrAPurchaseCountsOnceAndABalanceMayGoNegative) {
    const std::string ticket = TicketOf("anna");
    for (int again = 0; again < 2; ++again) {
        Call("subtractCurrency", ticket, R"({"changeId":"a","code":"KC","amount":30})");
        Call("creditPurchase", ticket, R"({"changeId":"b","itemId":"650_gem"})");
    }
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":650,"KC":-30})");
}

TEST_F(Backend, LinksTakeAnIdentityOverAndNoSecretIsStoredAsItIs) {
    const Json anna = LogIn("annas-phone");
    const std::string social = R"({"token":"annas-identity"})";
    EXPECT_EQ(CodeOf(Call("loginWithSocial", "", social)), 1001);
    Call("linkSocial", anna["ticket"].Text(), social);
    LogIn("annas-tablet");
    const std::string ticket = Call("loginWithSocial", "", social)["data"]["ticket"].Text();
    Call("linkDevice", ticket, R"({"kind":"android","deviceId":"annas-tablet"})");
    EXPECT_EQ(LogIn("annas-tablet")["playerId"].Text(), anna["playerId"].Text());
    EXPECT_EQ(LogIn("annas-phone")["devices"].Size(), 2U);

    mStore.reset();
    const std::string stored = Platform::Files::Read(mFolder.Path / "backend.db").value();
    ASSERT_NE(stored.find(anna["playerId"].Text()), std::string::npos);
    EXPECT_EQ(stored.find("annas-"), std::string::npos);
    EXPECT_EQ(stored.find(ticket), std::string::npos);
}

TEST_F(Backend, ABadRequestIsRefusedAndChangesNothing) {
    const std::string ticket = TicketOf("anna");
    const std::pair<std::string, std::string> cases[] = {
        {"addCurrency", "[1"},
        {"addCurrency", R"({"changeId":"a","code":"GM","amount":-5})"},
        {"addCurrency", R"({"changeId":"a","code":"GM","amount":1.5})"},
        {"addCurrency", R"({"changeId":"a","code":"XX","amount":5})"},
        {"addCurrency", R"({"code":"GM","amount":5})"},
        {"creditPurchase", R"({"changeId":"a","itemId":"everything"})"},
        {"writeUserData", R"({"values":{"first":"fine","second":7}})"},
        {"writeUserData", R"({"values":{"big":")" + std::string(600'000, 'x') + "\"}}"},
        {"getCatalog", R"({"version":"0.4"})"},
        {"deleteEverything", "{}"}};
    for (const auto& [operation, body] : cases)
        EXPECT_EQ(CodeOf(Call(operation, ticket, body)), 1000) << body.substr(0, 60);
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":0,"KC":0})");
    EXPECT_EQ(Call("readUserData", ticket)["data"]["values"].Size(), 0U);
}

TEST_F(Backend, MangledRequestsAlwaysGetAnAnswer) {
    const std::string ticket = TicketOf("anna");
    const std::pair<std::string, std::string> sound[] = {
        {"loginWithDevice", R"({"kind":"android","deviceId":"abc"})"},
        {"linkSocial", R"({"token":"abc"})"},
        {"subtractCurrency", R"({"changeId":"a","code":"GM","amount":2147483647})"},
        {"writeUserData", R"({"values":{"k":"v"}})"},
        {"writeEvent", R"({"name":"n","body":{"a":[1]}})"},
        {"creditPurchase", R"({"changeId":"b","itemId":"pack_1"})"}};
    constexpr std::string_view noise = "{}[]\":,-.e09\\\xff";
    Engine::Random dice(3);
    const auto pick = [&dice](const auto& from) { return dice.Range(0, static_cast<int>(std::size(from))); };
    for (int round = 0; round < 3000; ++round) {
        auto [operation, body] = sound[pick(sound)];
        for (int edits = dice.Range(1, 4); edits > 0 && !body.empty(); --edits) {
            const int at = pick(body), removed = dice.Range(0, 3), added = dice.Range(0, 2);
            body.replace(at, removed, added, noise[pick(noise)]);
        }
        const Json answer = Call(operation, ticket, body);
        ASSERT_TRUE(answer["data"].IsObject() || CodeOf(answer) == 1000) << body;
    }
}

TEST(BackendServer, ServesTheBackendAndTheBalanceDocumentAndRefusesTheRest) {
    setenv("no_proxy", "127.0.0.1", 1);
    const TempFolder folder;
    const BackendServer server("127.0.0.1", 0, folder.Path);
    const int port = server.Port();
    EXPECT_TRUE(Post(port, "/meta/Plomwick.php?t=20300101120000", "", 200).Find("metaVersion"));
    EXPECT_TRUE(
        Post(port, "/api/loginWithDevice", R"({"kind":"android","deviceId":"abc"})", 200)["data"].Find("ticket"));
    EXPECT_EQ(Post(port, "/api/getBalances", "{}", 401)["error"]["code"].AsInt(), 1074);
    EXPECT_EQ(Post(port, "/api/loginWithDevice", std::string(600'000, ' '), 400)["error"]["code"].AsInt(), 1000);
    EXPECT_EQ(Post(port, "/elsewhere", "{}", 400)["error"]["code"].AsInt(), 1000);
    EXPECT_THROW(BackendServer("127.0.0.1", port, folder.Path), std::runtime_error);
}
