/*
 * Tests the backend at two levels. The Backend fixture hands operations straight to a BackendStore
 * as JSON text and reads the JSON answers, with a clock that the tests set by hand. The
 * BackendServer tests start a real server on the loopback address and reach it through an HTTP
 * client or a raw socket. Many store tests close the store, change its database file and open it
 * again, to stand for a restart or for a database from an older server. The two fuzz tests mangle
 * sound requests and then check that the store or server still works.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/Database.h"
#include "services/backend/BackendServer.h"
#include "services/backend/BackendStore.h"
#include "support/Mutate.h"
#include "support/TempFolder.h"

using Engine::Json;
using namespace Services;

namespace {

// Each test gets its own folder and database, so accounts named anna and bert are new in each.
// Tests name accounts by device id, and logging in with an unknown one creates its account.
class Backend : public testing::Test {
protected:
    // Parse yields no value for text that isn't JSON, and value() then throws, so each call also
    // checks that the store answered with JSON, refusals included.
    Json Call(const std::string& operation, const std::string& ticket, const std::string& body = "{}") {
        return Json::Parse(mStore->Handle(operation, ticket, body).Body).value();
    }
    // The device id goes into the JSON text unescaped, so it must hold no quotes or backslashes.
    Json LogIn(const std::string& device) {
        return Call("loginWithDevice", "", R"({"kind":"android","deviceId":")" + device + "\"}")["data"];
    }
    // Logs in anew each time. Tests that move the clock on by weeks call it again, because the
    // earlier ticket has run out by then.
    std::string TicketOf(const std::string& device) { return LogIn(device)["ticket"].Text(); }
    std::string BalancesOf(const std::string& ticket) { return Call("getBalances", ticket)["data"]["balances"].Dump(); }
    // Gives 0 for an answer without an error, so comparing with 0 means that the operation was
    // accepted.
    static int CodeOf(const Json& answer) { return answer["error"]["code"].AsInt().value_or(0); }

    // Declared before the store, so that it is destroyed after it: the database is closed by the
    // time its folder goes.
    TempFolder mFolder;
    // The store's wall clock in seconds. The store reads it through the lambda below, so a test
    // passes time by adding to it.
    std::int64_t mNow = 1'000'000;
    // Optional so that a test can close the store with reset(), work on the file through a
    // connection of its own, and open it again with emplace().
    std::optional<BackendStore> mStore{std::in_place, mFolder.Path / "backend.db", [this] { return mNow; }};
};

// Checks the status itself and returns an empty Json for a body that isn't JSON, so that a test
// fails on its own expectation and not on an exception.
Json Post(int port, const std::string& path, const std::string& body, int status,
          const std::pair<std::string, std::string>& header = {"Content-Type", "application/json"}) {
    const auto transfer = Platform::CurlHttp().Send({fmt::format("http://127.0.0.1:{}{}", port, path), body, {header}});
    while (!transfer->Poll()) std::this_thread::yield();
    EXPECT_EQ(transfer->Status(), status) << path;
    return Json::Parse(transfer->Body()).value_or(Json());
}

// The text with a few bytes replaced.
std::string Spliced(std::string text, Engine::Random& dice) {
    // Pieces that matter to JSON, HTTP or number parsing, among them a byte that is never valid in
    // UTF-8 and a number too large for 64 bits. The empty piece makes an edit a pure deletion.
    constexpr std::string_view noise[] = {"",
                                          "{",
                                          "}",
                                          "[",
                                          "]",
                                          "\"",
                                          ":",
                                          ",",
                                          "-",
                                          ".",
                                          "e",
                                          "0",
                                          "%",
                                          " ",
                                          "\\",
                                          "\xff",
                                          "\r\n",
                                          "999999",
                                          "99999999999999999999"};
    // The result is used as an index, so the upper end of Range has to be exclusive.
    const auto pick = [&dice](const auto& from) { return dice.Range(0, static_cast<int>(std::size(from))); };
    // Deletions may use up a short text, and picking a position needs at least one character,
    // hence the check for empty.
    for (int edits = dice.Range(1, 4); edits > 0 && !text.empty(); --edits) {
        const int at = pick(text), removed = dice.Range(0, 3);
        // Near the end of the text, replace() removes just what is left, so at + removed may pass
        // the end.
        text.replace(at, removed, noise[pick(noise)]);
    }
    return text;
}

// Whether the server takes these bytes, and closes the connection once they have ended.
bool HangsUpAfter(const std::string& bytes, int port) {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    // Bounds each wait for the server. If it neither answers nor closes within 20 seconds, recv
    // fails, the loop ends and the connection counts as not closed.
    const timeval patience{.tv_sec = 20};
    setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    // The server may close before it has read everything. MSG_NOSIGNAL turns that into a failed
    // send; otherwise SIGPIPE would end the whole test program.
    const bool sent = connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    // Tells the server that no more bytes come while answers can still be read. Without it, a
    // request whose mangled length promises more than was sent would leave both sides waiting.
    shutdown(line, SHUT_WR);
    char answer[4096];
    ssize_t received = 1;
    while (received > 0) received = recv(line, answer, sizeof answer, 0);
    // A return of 0 is an orderly close. A reset counts too, since closing a socket with unread
    // input can cause one. errno is read before close(), which could overwrite it.
    const bool closed = received == 0 || errno == ECONNRESET;
    close(line);
    return sent && closed;
}

}  // namespace

TEST_F(Backend, ATicketReachesOnlyItsOwnAccountAndOnlyForAWhile) {
    const std::string anna = TicketOf("anna"), bert = TicketOf("bert");
    // Quotes and SQL inside a value are plain data: it must come back character for character, and
    // the players table must still be there for the calls that follow.
    Call("writeUserData", anna, R"({"values":{"SaveGame":"'; DROP TABLE players; --"}})");
    EXPECT_EQ(Call("readUserData", anna)["data"]["values"]["SaveGame"].Text(), "'; DROP TABLE players; --");
    EXPECT_EQ(Call("readUserData", bert)["data"]["values"].Size(), 0U);
    // A missing ticket and an unknown one have different codes, 1074 and 1100.
    EXPECT_EQ(CodeOf(Call("readUserData", "")), 1074);
    EXPECT_EQ(CodeOf(Call("readUserData", "guess")), 1100);
    // Fifteen days are more than a ticket lasts. The device still finds its account afterwards.
    mNow += 15 * 86'400;
    EXPECT_EQ(Call("readUserData", anna)["error"]["name"].Text(), "InvalidSessionTicket");
    // Both devices have logged in before, but only Anna has written data. Bert's account, which
    // was only read, is still reported as newly created.
    EXPECT_EQ(LogIn("anna")["newlyCreated"].AsBool(), false);
    EXPECT_EQ(LogIn("bert")["newlyCreated"].AsBool(), true);
}

// By the store's own clock. A database from before the store kept the times, or a value that an older server wrote
// since, gives none.
TEST_F(Backend, AValueIsReadWithTheSecondsSinceItWasWritten) {
    const std::string ticket = TicketOf("anna");
    const auto ages = [&] { return Call("readUserData", ticket)["data"]["ages"]; };
    Call("writeUserData", ticket, R"({"values":{"SaveGame":"a","Other":"b"}})");
    mNow += 600;
    Call("writeUserData", ticket, R"({"values":{"Other":"c"}})");
    mNow += 3 * 3600;
    // SaveGame was written before both steps, 600 + 10,800 = 11,400 seconds ago. Other was written
    // again after the first, which restarted its own age alone.
    EXPECT_EQ(ages()["SaveGame"].AsLong(), 11'400);
    EXPECT_EQ(ages()["Other"].AsLong(), 10'800);
    EXPECT_EQ(Call("readUserData", TicketOf("bert"))["data"]["ages"].Dump(), "{}");

    // The store has to be closed before another connection drops the table. On opening, it must
    // create the table again and leave the values alone, so SaveGame keeps its text but has no age
    // until its next write.
    mStore.reset();
    Platform::Database(mFolder.Path / "backend.db").Run("DROP TABLE user_data_written");
    mStore.emplace(mFolder.Path / "backend.db", [this] { return mNow; });
    Call("writeUserData", ticket, R"({"values":{"Other":"d"}})");
    mNow += 60;
    EXPECT_EQ(ages().Dump(), R"({"Other":60})");
    EXPECT_EQ(Call("readUserData", ticket)["data"]["values"]["SaveGame"].Text(), "a");
}

TEST_F(Backend, AChangeOrAPurchaseCountsOnce) {
    const std::string ticket = TicketOf("anna");
    // The second round repeats both change ids and must alter nothing: 650 - 30 = 620. The
    // purchase comes first because a subtraction from an empty balance would take nothing.
    for (int again = 0; again < 2; ++again) {
        Call("creditPurchase", ticket, R"({"changeId":"b","itemId":"650_gem"})");
        Call("subtractCurrency", ticket, R"({"changeId":"a","code":"GM","amount":30})");
    }
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":620,"KC":0})");
}

// A subtraction takes a balance down to 0 at most and answers what it couldn't take, to a resend too; an addition
// that the balance can't hold is refused and leaves no trace, so that it counts once there is room.
TEST_F(Backend, ABalanceStaysBetween0AndWhatAWalletCounts) {
    // A balance must fit an int, so 2,147,483,647 is the highest that either currency can reach.
    constexpr int most = std::numeric_limits<int>::max();
    // One request and what must hold right after it. The rows run in order on one account, so each
    // starts from the balances of the row before.
    struct Row {
        const char* Operation;
        std::string Body;
        int Code;
        // Empty where the answer must carry no shortfall: on additions, on refusals and on
        // subtractions that were covered in full.
        std::optional<int> Shortfall;
        const char* Balances;
    };
    const auto change = [](const char* id, const char* code, int amount) {
        return fmt::format(R"({{"changeId":"{}","code":"{}","amount":{}}})", id, code, amount);
    };
    // Change c is refused while KC is full and counts when resent after e has made room. Purchase
    // d would bring gems as well as copper, but is refused whole, so GM stays 0. Change h asks for
    // 170 of 115 and falls 55 short; its resend takes nothing more and still answers 55.
    const Row rows[] = {
        {"addCurrency", change("a", "KC", most), 0, {}, R"({"GM":0,"KC":2147483647})"},
        {"addCurrency", change("b", "KC", most), 1000, {}, R"({"GM":0,"KC":2147483647})"},
        {"addCurrency", change("c", "KC", 1), 1000, {}, R"({"GM":0,"KC":2147483647})"},
        {"creditPurchase",
         R"({"changeId":"d","itemId":"pack_1","keepPending":true})",
         1000,
         {},
         R"({"GM":0,"KC":2147483647})"},
        {"subtractCurrency", change("e", "KC", 1), 0, {}, R"({"GM":0,"KC":2147483646})"},
        {"addCurrency", change("c", "KC", 1), 0, {}, R"({"GM":0,"KC":2147483647})"},
        {"addCurrency", change("f", "GM", 675), 0, {}, R"({"GM":675,"KC":2147483647})"},
        {"subtractCurrency", change("g", "GM", 560), 0, {}, R"({"GM":115,"KC":2147483647})"},
        {"subtractCurrency", change("h", "GM", 170), 0, 55, R"({"GM":0,"KC":2147483647})"},
        {"subtractCurrency", change("h", "GM", 170), 0, 55, R"({"GM":0,"KC":2147483647})"},
        {"subtractCurrency", change("i", "GM", most), 0, most, R"({"GM":0,"KC":2147483647})"},
        {"subtractCurrency", change("j", "KC", most), 0, {}, R"({"GM":0,"KC":0})"},
        {"subtractCurrency", change("k", "KC", most), 0, most, R"({"GM":0,"KC":0})"},
    };
    const std::string ticket = TicketOf("anna");
    for (const Row& row : rows) {
        const Json answer = Call(row.Operation, ticket, row.Body);
        EXPECT_EQ(CodeOf(answer), row.Code) << row.Body;
        EXPECT_EQ(answer["data"]["shortfall"].AsInt(), row.Shortfall) << row.Body;
        EXPECT_EQ(BalancesOf(ticket), row.Balances) << row.Body;
    }
    // The refused purchase d must not be left waiting for a confirmation either.
    EXPECT_EQ(Call("pendingPurchases", ticket)["data"]["purchases"].Size(), 0U);
}

// A balance that an older server let go below 0 is made up for once, as a game that read it would have.
TEST_F(Backend, ABalanceThatAnOlderServerLeftBelow0Reads0) {
    const std::string ticket = TicketOf("anna");
    mStore.reset();
    // Writes the negative balance past the store, which would not let a subtraction go below 0.
    // Anna's is the only account, so selecting from players gives one row.
    Platform::Database(mFolder.Path / "backend.db").Run("INSERT INTO balances SELECT id, 'GM', -55 FROM players");
    mStore.emplace(mFolder.Path / "backend.db", [this] { return mNow; });
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":0,"KC":0})");
}

// A game resends an unanswered change when it next starts, however many it has made since; a late copy of a purchase
// isn't listed again. Only months later are their ids forgotten.
TEST_F(Backend, AChangeIdIsKnownBeyondManyNewerOnesForAWhile) {
    std::string ticket = TicketOf("anna");
    const auto call = [&](const char* operation, const std::string& id, const char* more) {
        Call(operation, ticket, fmt::format(R"({{"changeId":"{}"{}}})", id, more));
    };
    // Sends the same two ids each time, one for a plain change and one for a purchase, so that the
    // balances show whether either was counted again.
    const auto resend = [&] {
        call("addCurrency", "early", R"(,"code":"KC","amount":1)");
        call("creditPurchase", "bought", R"(,"itemId":"100gem","keepPending":true)");
    };
    resend();
    call("confirmPurchase", "bought", "");
    for (int index = 0; index < 1001; ++index) {
        // Each purchase is confirmed before the next, because a product can't be bought again
        // while a purchase of it is pending.
        call("creditPurchase", std::to_string(index), R"(,"itemId":"pack_1","keepPending":true)");
        call("confirmPurchase", std::to_string(index), "");
    }
    // The ids are now 80 days old with over a thousand newer ones behind them, and are still
    // known. The ticket is renewed because it has run out.
    mNow += 80 * 86'400;
    ticket = TicketOf("anna");
    resend();
    EXPECT_EQ(Call("pendingPurchases", ticket)["data"]["purchases"].Size(), 0U);
    // 1001 packs of 300 gems and 1,500 copper make 300,300 and 1,501,500; the first resend() adds
    // 100 gems and 1 copper. The second adds nothing.
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":300400,"KC":1501501})");
    // At 100 days the old ids are forgotten, so the resend counts as new: 100 gems more, and 2
    // copper with the change named later.
    mNow += 20 * 86'400;
    ticket = TicketOf("anna");
    call("addCurrency", "later", R"(,"code":"KC","amount":1)");
    resend();
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":300500,"KC":1501503})");
}

// Tickets and change ids age with the server's running time: its wall clock set ahead or behind for a while, or
// behind when it starts, neither forgets a change nor ends a ticket early.
TEST_F(Backend, AWallClockSetWrongShortensNeitherATicketNorAChangeIdsLife) {
    // The second clock, which counts running time and is moved apart from mNow. Tests that leave
    // it out open the store with the wall clock alone.
    std::int64_t running = 0;
    const auto start = [&] {
        mStore.emplace(
            mFolder.Path / "backend.db", [this] { return mNow; }, [&] { return running; });
    };
    start();
    std::string ticket = TicketOf("anna");
    const auto add = [&](const std::string& id) {
        Call("addCurrency", ticket, fmt::format(R"({{"changeId":"{}","code":"GM","amount":1}})", id));
    };
    add("early");
    for (int index = 0; index < 1000; ++index) add(std::to_string(index));
    // Another player's change while the clock is ahead.
    mNow += 91 * 86'400;
    Call("addCurrency", TicketOf("bert"), R"({"changeId":"ahead","code":"GM","amount":1})");
    mNow -= 91 * 86'400;
    add("early");
    // One early change and 1000 numbered ones; the resent early one added nothing.
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":1001,"KC":0})");

    // One ticket is issued after the clock fell behind, another after the store was also opened in
    // that state. Putting the clock right makes both look 30 days old, yet they must still serve.
    mNow -= 30 * 86'400;
    const std::string behind = TicketOf("anna");
    start();
    const std::string behindAtStart = TicketOf("anna");
    mNow += 30 * 86'400;
    for (const std::string& each : {behind, behindAtStart}) EXPECT_EQ(CodeOf(Call("getBalances", each)), 0);
    // Now time really passes by the running clock, and 15 days of it end the ticket.
    running += 15 * 86'400;
    EXPECT_EQ(CodeOf(Call("getBalances", behind)), 1100);
    // With 95 days of running time the early id is forgotten, so both changes count: 1001 + 2 =
    // 1003.
    running += 80 * 86'400;
    ticket = TicketOf("anna");
    add("later");
    add("early");
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":1003,"KC":0})");
}

// A restart with the wall clock wrong, on a machine whose running clock began again, moves the store's time on by
// nothing: a change resent afterwards counts once, an earlier ticket still serves, and so they stay once the clock is
// put right.
TEST_F(Backend, ARestartWithTheWallClockWrongForgetsNoChangeAndEndsNoTicket) {
    // Tries the clock 200 days ahead and 200 behind. Each round removes the database, so its
    // change ids and balances start afresh; the store is closed first to let go of the file.
    for (const std::int64_t wrong : {200 * 86'400, -200 * 86'400}) {
        mStore.reset();
        std::filesystem::remove(mFolder.Path / "backend.db");
        // Starts above 0 so that the restart below, which sets it to 0, makes the running clock go
        // backwards.
        std::int64_t running = 5'000;
        const auto start = [&] {
            mStore.emplace(
                mFolder.Path / "backend.db", [this] { return mNow; }, [&] { return running; });
        };
        start();
        const std::string first = TicketOf("anna");
        std::string ticket = first;
        const auto add = [&](int id) {
            Call("addCurrency", ticket, fmt::format(R"({{"changeId":"{}","code":"KC","amount":1}})", id));
        };
        // Counts the changes made so far and is also the next unused id. As each adds 1 copper, it
        // is the expected balance too.
        int made = 1005;
        for (int id = 0; id < made; ++id) add(id);
        running += 3600;
        mNow += 3600;
        // The first pass sets the clock wrong and the second, with the opposite sign, puts it
        // right. Both restart the store, so both directions of the jump are met at a start.
        for (const std::int64_t clock : {wrong, -wrong}) {
            mNow += clock;
            running = 0;
            start();
            EXPECT_EQ(CodeOf(Call("getBalances", first)), 0) << "the first ticket, " << wrong << " " << clock;
            // A new login, so that the count tells of the change ids alone.
            ticket = TicketOf("anna");
            // One new change, then six of the oldest resent. Only the new one may count, so the
            // balance goes from 1005 to 1006, and to 1007 in the second pass.
            add(made++);
            for (int id = 0; id < 6; ++id) add(id);
            EXPECT_EQ(BalancesOf(ticket), fmt::format(R"({{"GM":0,"KC":{}}})", made)) << wrong << " " << clock;
        }
    }
}

// A write names the version of the value that it was made from, and is refused if another came since; one that names
// none, as an older game's, writes over whatever is there. A value that an older server wrote is version 0.
TEST_F(Backend, AWriteMadeFromAnOlderValueIsRefused) {
    const std::string ticket = TicketOf("anna");
    // The second argument is raw JSON placed after the values, with its own leading comma, or
    // empty to name no version.
    const auto write = [&](const std::string& value, const std::string& basedOn) {
        return Call("writeUserData", ticket, R"({"values":{"SaveGame":")" + value + "\"}" + basedOn + "}");
    };
    const auto read = [&] { return Call("readUserData", ticket)["data"]; };
    // A value that doesn't exist yet counts as version 0, so a first write can name 0 and gets
    // version 1.
    EXPECT_EQ(write("a", R"(,"basedOn":{"SaveGame":0})")["data"].Dump(), R"({"versions":{"SaveGame":1}})");
    EXPECT_EQ(write("b", R"(,"basedOn":{"SaveGame":1})")["data"].Dump(), R"({"versions":{"SaveGame":2}})");
    // The value is at version 2 by now, so a write made from 1 is refused and b stays.
    EXPECT_EQ(write("c", R"(,"basedOn":{"SaveGame":1})")["error"]["name"].Text(), "WrittenSince");
    EXPECT_EQ(read()["values"]["SaveGame"].Text(), "b");
    EXPECT_EQ(write("d", "")["data"].Dump(), R"({"versions":{"SaveGame":3}})");
    EXPECT_EQ(read()["versions"].Dump(), R"({"SaveGame":3})");

    // Without the table of versions the value remains but counts as version 0 again. A write that
    // names its former version 3 is then refused, and one that names 0 goes through.
    mStore.reset();
    Platform::Database(mFolder.Path / "backend.db").Run("DROP TABLE user_data_versions");
    mStore.emplace(mFolder.Path / "backend.db", [this] { return mNow; });
    EXPECT_EQ(read()["versions"].Dump(), R"({"SaveGame":0})");
    EXPECT_EQ(CodeOf(write("e", R"(,"basedOn":{"SaveGame":3})")), 1302);
    EXPECT_EQ(CodeOf(write("e", R"(,"basedOn":{"SaveGame":0})")), 0);
}

// The packs that an account owns stay known long after their purchases are forgotten; other products aren't listed.
TEST_F(Backend, AConfirmedPackStaysOwnedByItsAccount) {
    const std::string ticket = TicketOf("anna");
    const auto buy = [&](const std::string& id, const char* item) {
        Call("creditPurchase", ticket,
             fmt::format(R"({{"changeId":"{}","itemId":"{}","keepPending":true}})", id, item));
        Call("confirmPurchase", ticket, fmt::format(R"({{"changeId":"{}"}})", id));
    };
    // Never confirmed, so it must be missing from the list although it is a pack.
    Call("creditPurchase", ticket, R"({"changeId":"unconfirmed","itemId":"pack_2","keepPending":true})");
    buy("pack", "pack_1");
    // Over a thousand later purchases must not push the pack out of the list, nor appear in it
    // themselves.
    for (int index = 0; index < 1001; ++index) buy(std::to_string(index), "100gem");
    EXPECT_EQ(Call("ownedPacks", ticket)["data"].Dump(), R"({"purchases":[{"id":"pack","itemId":"pack_1"}]})");
    EXPECT_EQ(Call("ownedPacks", TicketOf("bert"))["data"].Dump(), R"({"purchases":[]})");
}

// A database from before purchases were kept takes them, and an older game's purchases aren't kept for it.
TEST_F(Backend, APurchaseIsCreditedOnceAndListedUntilItIsConfirmed) {
    const std::string ticket = TicketOf("anna");
    // The store is opened again without its purchases table and has to create it before the
    // purchases below can be kept.
    mStore.reset();
    Platform::Database(mFolder.Path / "backend.db").Run("DROP TABLE purchases");
    mStore.emplace(mFolder.Path / "backend.db", [this] { return mNow; });
    const auto pending = [this](const std::string& of) { return Call("pendingPurchases", of)["data"].Dump(); };
    // Without keepPending the 100 gems are credited at once and nothing is listed to confirm.
    Call("creditPurchase", ticket, R"({"changeId":"older","itemId":"100gem"})");
    for (int again = 0; again < 2; ++again) {
        Call("creditPurchase", ticket, R"({"changeId":"a","itemId":"650_gem","keepPending":true})");
        Call("creditPurchase", ticket, R"({"changeId":"b","itemId":"pack_1","keepPending":true,"device":"phone"})");
    }
    // Each purchase is listed once despite being sent twice, and a device is given only for the
    // one that named it.
    EXPECT_EQ(pending(ticket),
              R"({"purchases":[{"id":"a","itemId":"650_gem"},{"id":"b","itemId":"pack_1","device":"phone"}]})");
    Call("confirmPurchase", ticket, R"({"changeId":"a"})");
    // Confirming an id that isn't pending leaves the others alone. Resending a after its
    // confirmation neither lists nor credits it again.
    Call("confirmPurchase", ticket, R"({"changeId":"unknown"})");
    Call("creditPurchase", ticket, R"({"changeId":"a","itemId":"650_gem","keepPending":true})");
    EXPECT_EQ(pending(ticket), R"({"purchases":[{"id":"b","itemId":"pack_1","device":"phone"}]})");
    EXPECT_EQ(pending(TicketOf("bert")), R"({"purchases":[]})");
    // 100 + 650 + 300 gems, and the pack's 1,500 copper.
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":1050,"KC":1500})");
}

// As a store does, until the earlier one is confirmed; an older game, which keeps nothing pending, is not refused.
TEST_F(Backend, AProductIsNotSoldAgainWhileAPurchaseOfItIsPending) {
    const std::string ticket = TicketOf("anna");
    // fmt writes a bool as true or false, which is what JSON needs for keepPending.
    const auto credit = [&](const char* id, const char* item, bool keep = true) {
        return CodeOf(Call("creditPurchase", ticket,
                           fmt::format(R"({{"changeId":"{}","itemId":"{}","keepPending":{}}})", id, item, keep)));
    };
    // Repeating id a is a resend and is accepted. The new id b for the same product is a second
    // sale and gets 1300, while another product isn't held up.
    EXPECT_EQ(credit("a", "pack_1"), 0);
    EXPECT_EQ(credit("a", "pack_1"), 0);
    EXPECT_EQ(credit("b", "pack_1"), 1300);
    EXPECT_EQ(credit("c", "pack_2"), 0);
    EXPECT_EQ(credit("old", "pack_1", false), 0);
    EXPECT_EQ(Call("pendingPurchases", ticket)["data"]["purchases"].Size(), 2U);
    Call("confirmPurchase", ticket, R"({"changeId":"a"})");
    // The refusal left no trace of b, so the same id is credited once a is confirmed.
    EXPECT_EQ(credit("b", "pack_1"), 0);
    // pack_1 was credited three times, as a, old and b, for 900 gems and 4,500 copper. The other
    // 300 and 2,000 come from pack_2.
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":1200,"KC":6500})");
}

// A device that paid in one account and is in another now takes the purchase along when it credits it there; the
// account left gives back what it still holds of its gems and copper.
TEST_F(Backend, APurchaseCountsInTheAccountThatItsDeviceTookItTo) {
    // The same purchase x is credited in two accounts. A row says what happens in between, which
    // device the second credit names, and what the first account must be left with.
    struct Row {
        const char* Case;
        // Said in the account left before the device credits the purchase in the one it joined.
        std::vector<std::pair<const char*, const char*>> Before;
        const char* Device;
        const char* LeftBalances;
        std::size_t LeftPending;
    };
    const auto pack = [](const char* id, const char* device) {
        return fmt::format(R"({{"changeId":"{}","itemId":"pack_1","keepPending":true,"device":"{}"}})", id, device);
    };
    // Partly spent: 100 of the 300 gems remain, so those are taken back and the balance ends at 0,
    // not below. A purchase of another device, or one already confirmed, leaves the first account
    // as it is.
    const Row rows[] = {
        {"taken along", {}, "phone", R"({"GM":0,"KC":0})", 0},
        {"partly spent",
         {{"subtractCurrency", R"({"changeId":"s","code":"GM","amount":200})"}},
         "phone",
         R"({"GM":0,"KC":0})",
         0},
        {"another device's", {}, "tablet", R"({"GM":300,"KC":1500})", 1},
        {"confirmed", {{"confirmPurchase", R"({"changeId":"x"})"}}, "phone", R"({"GM":300,"KC":1500})", 0},
    };
    for (const Row& row : rows) {
        // The case is part of the device ids, so each row works on two new accounts.
        const std::string left = TicketOf(fmt::format("left {}", row.Case)),
                          joined = TicketOf(fmt::format("joined {}", row.Case));
        Call("creditPurchase", left, pack("x", "phone"));
        for (const auto& [operation, body] : row.Before) Call(operation, left, body);
        Call("creditPurchase", joined, pack("x", row.Device));
        // A late copy of the first credit moves nothing back.
        Call("creditPurchase", left, pack("x", "phone"));
        EXPECT_EQ(BalancesOf(left), row.LeftBalances) << row.Case;
        EXPECT_EQ(Call("pendingPurchases", left)["data"]["purchases"].Size(), row.LeftPending) << row.Case;
        // The joined account gets the whole pack in each case, even where the first had spent some
        // of it or keeps its own.
        EXPECT_EQ(BalancesOf(joined), R"({"GM":300,"KC":1500})") << row.Case;
        EXPECT_EQ(Call("pendingPurchases", joined)["data"]["purchases"].Size(), 1U) << row.Case;
    }
    // An older game names no device, and the credit stays where it was.
    const std::string left = TicketOf("older left"), joined = TicketOf("older joined");
    Call("creditPurchase", left, pack("y", "phone"));
    Call("creditPurchase", joined, R"({"changeId":"y","itemId":"pack_1","keepPending":true})");
    EXPECT_EQ(BalancesOf(left), R"({"GM":300,"KC":1500})");
}

TEST_F(Backend, LinksTakeAnIdentityOverAndNoSecretIsStoredAsItIs) {
    const Json anna = LogIn("annas-phone");
    const std::string social = R"({"token":"annas-identity"})";
    // An identity that no account has linked is refused with 1001; this login creates no account.
    EXPECT_EQ(CodeOf(Call("loginWithSocial", "", social)), 1001);
    Call("linkSocial", anna["ticket"].Text(), social);
    // Gives the tablet an account of its own first, so that linkDevice has to move it from there
    // into Anna's.
    LogIn("annas-tablet");
    const std::string ticket = Call("loginWithSocial", "", social)["data"]["ticket"].Text();
    Call("linkDevice", ticket, R"({"kind":"android","deviceId":"annas-tablet"})");
    EXPECT_EQ(LogIn("annas-tablet")["playerId"].Text(), anna["playerId"].Text());
    EXPECT_EQ(LogIn("annas-phone")["devices"].Size(), 2U);

    // Reads the raw database file after closing the store. Finding the player id shows that the
    // search works on this file, which gives the two searches that must find nothing their
    // meaning. Both device ids and the identity token begin with the same prefix, so one search
    // covers them.
    mStore.reset();
    const std::string stored = Platform::Files::Read(mFolder.Path / "backend.db").value();
    ASSERT_NE(stored.find(anna["playerId"].Text()), std::string::npos);
    EXPECT_EQ(stored.find("annas-"), std::string::npos);
    EXPECT_EQ(stored.find(ticket), std::string::npos);
}

// A game that found the identity in no account asks to keep its owner, should another have linked it meanwhile; an
// older game takes it over as before.
TEST_F(Backend, AnIdentityStaysWithItsOwnerUnlessTheLinkForcesIt) {
    const Json anna = LogIn("annas-phone"), bert = LogIn("berts-phone");
    const std::string keeping = R"({"token":"shared-identity","keepOwner":true})",
                      forcing = R"({"token":"shared-identity"})";
    const auto owner = [this] {
        return Call("loginWithSocial", "", R"({"token":"shared-identity"})")["data"]["playerId"].Text();
    };
    // The owner may link its identity again with keepOwner, as a resend would, without being
    // refused.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(CodeOf(Call("linkSocial", anna["ticket"].Text(), keeping)), 0);
    // The refusal has its own code, 1301, and the identity keeps leading to Anna until a link
    // without keepOwner moves it.
    EXPECT_EQ(CodeOf(Call("linkSocial", bert["ticket"].Text(), keeping)), 1301);
    EXPECT_EQ(owner(), anna["playerId"].Text());
    EXPECT_EQ(CodeOf(Call("linkSocial", bert["ticket"].Text(), forcing)), 0);
    EXPECT_EQ(owner(), bert["playerId"].Text());
}

TEST_F(Backend, ABadRequestIsRefusedAndChangesNothing) {
    const std::string ticket = TicketOf("anna");
    // Broken JSON, amounts that are negative or not whole, unknown names, a missing change id, an
    // oversized value and text that isn't valid UTF-8, in keys as well as values. The write with
    // first and second has one good value, which must not be stored either.
    const std::pair<std::string, std::string> cases[] = {
        {"addCurrency", "[1"},
        {"addCurrency", R"({"changeId":"a","code":"GM","amount":-5})"},
        {"addCurrency", R"({"changeId":"a","code":"GM","amount":1.5})"},
        {"addCurrency", R"({"changeId":"a","code":"XX","amount":5})"},
        {"addCurrency", R"({"code":"GM","amount":5})"},
        {"creditPurchase", R"({"changeId":"a","itemId":"everything"})"},
        {"creditPurchase", "{\"changeId\":\"a\xff\",\"itemId\":\"100gem\",\"keepPending\":true}"},
        {"writeUserData", R"({"values":{"first":"fine","second":7}})"},
        {"writeUserData", R"({"values":{"big":")" + std::string(600'000, 'x') + "\"}}"},
        {"writeUserData", "{\"values\":{\"\xff\":\"x\"}}"},
        {"writeUserData", "{\"values\":{\"\xc0\xaf\":\"x\"}}"},
        {"writeUserData", "{\"values\":{\"a\xe2\x82\":\"x\"}}"},
        {"writeUserData", R"({"values":{"\udc80":"x"}})"},
        {"writeUserData", "{\"values\":{\"k\":\"a\xff\"}}"},
        {"writeUserData", R"({"values":{"k":"\udc80"}})"},
        {"getCatalog", R"({"version":"0.4"})"},
        {"deleteEverything", "{}"}};
    for (const auto& [operation, body] : cases)
        EXPECT_EQ(CodeOf(Call(operation, ticket, body)), 1000) << body.substr(0, 60);
    EXPECT_EQ(BalancesOf(ticket), R"({"GM":0,"KC":0})");
    EXPECT_EQ(Call("readUserData", ticket)["data"]["values"].Size(), 0U);
    // The counterpart to the refusals: keys with valid two-byte and four-byte characters are
    // accepted. The literal is split before the e, which would otherwise be read as another digit
    // of the hex escape.
    EXPECT_EQ(CodeOf(Call("writeUserData", ticket,
                          "{\"values\":{\"gr\xc3\xb6\xc3\x9f"
                          "e \xf0\x9f\x8e\xb2\":\"x\"}}")),
              0);
}

TEST_F(Backend, MangledRequestsGetAnAnswerAndHarmNoAccount) {
    const std::string anna = TicketOf("anna"), bert = TicketOf("bert");
    Call("addCurrency", bert, R"({"changeId":"a","code":"GM","amount":5})");
    // The # stands for a change id and is filled in with the round number, so that a change isn't
    // taken for a resend of an earlier round's.
    const std::pair<std::string, std::string> sound[] = {
        {"loginWithDevice", R"({"kind":"android","deviceId":"abc"})"},
        {"loginWithSocial", R"({"token":"abc"})"},
        {"linkDevice", R"({"kind":"ios","deviceId":"abc"})"},
        {"linkSocial", R"({"token":"abc"})"},
        {"addCurrency", R"({"changeId":"#","code":"KC","amount":2147483647})"},
        {"subtractCurrency", R"({"changeId":"#","code":"GM","amount":2147483647})"},
        {"writeUserData", R"({"values":{"k":"v"}})"},
        {"writeEvent", R"({"name":"n","body":{"a":[1]}})"},
        {"getCatalog", R"({"version":"0.5"})"},
        {"creditPurchase", R"({"changeId":"#","itemId":"pack_1"})"}};
    Engine::Random dice = FuzzDice();
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        // Copies the pair, so the edits of one round don't carry over into the next.
        auto [operation, body] = sound[round % std::size(sound)];
        if (const auto id = body.find('#'); id != std::string::npos) body.replace(id, 1, std::to_string(round));
        // Half the rounds change the parsed JSON, which reaches the checks behind the parser. The
        // others change bytes, which mostly tests the parser itself.
        body = dice.Value() < 0.5f ? Mutated(Json::Parse(body).value(), dice) : Spliced(body, dice);
        const Json answer = Call(operation, anna, body);
        accepted += answer["data"].IsObject();
        // Each answer is either data or one of two refusals. Another code would mean that a
        // mangled body had been taken for something else.
        ASSERT_TRUE(answer["data"].IsObject() || CodeOf(answer) == 1000 || CodeOf(answer) == 1001) << body;
    }
    // Guards the test itself: were nearly all requests refused, the operations behind the checks
    // would hardly have run.
    EXPECT_GT(accepted, 100);
    // Every mangled request carried Anna's ticket, so Bert's balance and data must be as they
    // were, and Anna must still be able to write and log in.
    EXPECT_EQ(BalancesOf(bert), R"({"GM":5,"KC":0})");
    EXPECT_EQ(Call("readUserData", bert)["data"]["values"].Size(), 0U);
    EXPECT_EQ(CodeOf(Call("writeUserData", anna, R"({"values":{"k":"last"}})")), 0);
    EXPECT_EQ(Call("readUserData", TicketOf("anna"))["data"]["values"]["k"].Text(), "last");
}

TEST(BackendServer, OutlivesMangledHttp) {
    // Keeps a proxy set in the environment from being used for requests to the loopback address.
    setenv("no_proxy", "127.0.0.1", 1);
    const TempFolder folder;
    // Port 0 lets the system choose a free port, which Port() then tells.
    const BackendServer server("127.0.0.1", 0, folder.Path);
    const std::string post = "POST /api/getBalances HTTP/1.1\r\nX-Session-Ticket: abc\r\n";
    // Sound requests that use different parts of HTTP: ranges, a chunked body after Expect, a gzip
    // label on a body that isn't gzip, and multipart. The ticket is made up; what counts is that
    // the connection ends, not what is answered.
    const std::string sound[] = {
        "GET /meta/Plomwick.php?t=2030%20&a=b HTTP/1.1\r\nRange: bytes=0-9, 20-, -5\r\n\r\n",
        post + "Range: bytes=10-90\r\nAccept-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}",
        post + "Expect: 100-continue\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{\r\n1\r\n}\r\n0\r\n\r\n",
        post + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}",
        post + "Content-Type: multipart/form-data; boundary=a\r\nContent-Length: 7\r\n\r\n--a--\r\n"};
    Engine::Random dice = FuzzDice();
    for (int round = 0; round < 2000; ++round) {
        const std::string request = Spliced(sound[round % std::size(sound)], dice);
        ASSERT_TRUE(HangsUpAfter(request, server.Port())) << request;
    }
    // After 2000 mangled requests the same server must still handle an ordinary login.
    EXPECT_TRUE(Post(server.Port(), "/api/loginWithDevice", R"({"kind":"ios","deviceId":"abc"})", 200).Find("data"));
}

TEST(BackendServer, ServesTheBackendAndTheBalanceDocumentAndRefusesTheRest) {
    setenv("no_proxy", "127.0.0.1", 1);
    const TempFolder folder;
    const BackendServer server("127.0.0.1", 0, folder.Path);
    const int port = server.Port();
    EXPECT_TRUE(Post(port, "/meta/Plomwick.php?t=20300101120000", "", 200).Find("metaVersion"));
    // Three overlapping ranges must still bring the whole document with status 200, as the body
    // has to parse as JSON.
    EXPECT_TRUE(Post(port, "/meta/Plomwick.php", "", 200, {"Range", "bytes=0-,0-,0-"}).Find("metaVersion"));
    EXPECT_TRUE(
        Post(port, "/api/loginWithDevice", R"({"kind":"android","deviceId":"abc"})", 200)["data"].Find("ticket"));
    // The store's code for a missing ticket comes with HTTP status 401, while the two refusals
    // below, both with code 1000, come with 400.
    EXPECT_EQ(Post(port, "/api/getBalances", "{}", 401)["error"]["code"].AsInt(), 1074);
    EXPECT_EQ(Post(port, "/api/loginWithDevice", std::string(600'000, ' '), 400)["error"]["code"].AsInt(), 1000);
    EXPECT_EQ(Post(port, "/elsewhere", "{}", 400)["error"]["code"].AsInt(), 1000);
    // The first server still holds the port, so a second one must fail in its constructor and not
    // start without listening.
    EXPECT_THROW(BackendServer("127.0.0.1", port, folder.Path), std::runtime_error);
}
