#include "services/backend/BackendStore.h"

#include "engine/core/Math.h"
#include "engine/data/Record.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "services/Catalogue.h"

namespace Services {
namespace {

using Engine::Json;
using Error = Platform::BackendError;

constexpr std::int64_t TicketSeconds = 14 * 86'400;
constexpr std::size_t MaxWordBytes = 256, MaxEventBytes = 4096, MaxUserKeys = 16, PlayerIdLength = 16;
// Of each player; older ones are forgotten.
constexpr std::int64_t KeptEvents = 1000, KeptChangeIds = 1000, KeptTickets = 50;
// Beyond a player's newest, a change id is kept this long still: a game resends one that went unanswered when it next
// starts, however many changes it has made since.
constexpr std::int64_t KeptChangeSeconds = 90 * 86'400;
constexpr const char* CurrencyCodes[] = {"GM", "KC"};

constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, used INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS identities(hash TEXT PRIMARY KEY, kind TEXT NOT NULL, player TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tickets(hash TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_data(player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key))",
    // When each value was written, by the store's own clock; apart from the values, so that an older server still reads
    // the folder. A value that an older server wrote has no time, or an earlier write's: it reads as older than it is.
    ("CREATE TABLE IF NOT EXISTS user_data_written(player TEXT, key TEXT, written INTEGER NOT NULL, "
     "PRIMARY KEY(player, key))"),
    // How often each value was written: a write may name the one that it replaces, and is refused if another came
    // since. Apart from the values too; a value that an older server wrote reads as never written.
    ("CREATE TABLE IF NOT EXISTS user_data_versions(player TEXT, key TEXT, version INTEGER NOT NULL, "
     "PRIMARY KEY(player, key))"),
    "CREATE TABLE IF NOT EXISTS balances(player TEXT, code TEXT, amount INTEGER NOT NULL, PRIMARY KEY(player, code))",
    "CREATE TABLE IF NOT EXISTS changes(player TEXT, id TEXT, UNIQUE(player, id))",
    "CREATE TABLE IF NOT EXISTS older_changes(player TEXT, id TEXT, since INTEGER NOT NULL, UNIQUE(player, id))",
    // Of each subtraction that took a balance to 0, what it couldn't take; apart, so that an older server reads the
    // folder.
    ("CREATE TABLE IF NOT EXISTS shortfalls(player TEXT, id TEXT, amount INTEGER NOT NULL, since INTEGER NOT NULL, "
     "PRIMARY KEY(player, id))"),
    ("CREATE TABLE IF NOT EXISTS purchases(player TEXT, id TEXT, item TEXT NOT NULL, confirmed INTEGER NOT NULL "
     "DEFAULT 0, PRIMARY KEY(player, id))"),
    // Apart from the purchases, so that an older server still reads the folder.
    // The packs that each account owns, each sold once: kept for good, apart from the purchases, which are forgotten.
    "CREATE TABLE IF NOT EXISTS owned_packs(player TEXT, item TEXT, id TEXT NOT NULL, PRIMARY KEY(player, item))",
    "CREATE TABLE IF NOT EXISTS purchase_devices(player TEXT, id TEXT, device TEXT NOT NULL, PRIMARY KEY(player, id))",
    ("CREATE TABLE IF NOT EXISTS events(player TEXT NOT NULL, time INTEGER NOT NULL, name TEXT NOT NULL, "
     "body TEXT NOT NULL)"),
    // The store's own time when it last answered: a restart goes on from there, whatever the wall clock says.
    "CREATE TABLE IF NOT EXISTS store_clock(seconds INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS identities_of_player ON identities(player)",
    "CREATE INDEX IF NOT EXISTS tickets_of_player ON tickets(player)",
    "CREATE INDEX IF NOT EXISTS events_of_player ON events(player)",
    "CREATE INDEX IF NOT EXISTS older_changes_by_age ON older_changes(since)",
    "CREATE INDEX IF NOT EXISTS purchases_by_id ON purchases(id)"};

struct Refused {
    int Code;
    std::string Message;
};

void Require(bool holds, const std::string& problem) {
    if (!holds) throw Refused{Error::InvalidParams, problem};
}

// Strictly: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
    constexpr std::size_t Invalid = 4;
    constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000}, leadBits[] = {0x7f, 0x1f, 0x0f, 0x07};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t tail = lead < 0x80   ? 0
                                 : lead < 0xc2 ? Invalid
                                 : lead < 0xe0 ? 1
                                 : lead < 0xf0 ? 2
                                 : lead < 0xf5 ? 3
                                               : Invalid;
        if (tail == Invalid || at + tail >= text.size()) return false;
        std::uint32_t code = lead & leadBits[tail];
        for (std::size_t index = 1; index <= tail; ++index) {
            const auto next = static_cast<unsigned char>(text[at + index]);
            if ((next & 0xc0) != 0x80) return false;
            code = code << 6 | (next & 0x3f);
        }
        if (code < least[tail] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return false;
        at += tail + 1;
    }
    return true;
}

const std::string& Word(const Json& request, const char* name) {
    const Json& value = request[name];
    Require(value.Kind() == Json::Type::String && !value.Text().empty() && value.Text().size() <= MaxWordBytes,
            fmt::format("\"{}\" must be a short text", name));
    return value.Text();
}

const std::string& DeviceKindOf(const Json& request) {
    const std::string& kind = Word(request, "kind");
    Require(kind == "android" || kind == "ios" || kind == "custom", "unknown kind of device");
    return kind;
}

std::string DeviceHash(const Json& request) {
    return Protocol::Hash(DeviceKindOf(request), Word(request, "deviceId"));
}
std::string SocialHash(const Json& request) {
    return Protocol::Hash("social", Word(request, "token"));
}

Platform::Balances RequestedChange(const Json& request, int sign) {
    const std::string& code = Word(request, "code");
    const auto amount = request["amount"].AsInt();
    Require(std::ranges::count(CurrencyCodes, code) > 0, "unknown currency");
    Require(request["amount"].Kind() == Json::Type::Number && amount && *amount >= 0,
            "\"amount\" must be a whole number, 0 or more");
    return {{code, sign * *amount}};
}

Platform::Balances PurchasedCurrencies(const Json& request) {
    const auto* entry = Catalogue::Shipped().Find(Word(request, "itemId"));
    Require(entry != nullptr, "no such product");
    return entry->Item.Bundle->Currencies;
}

// The products that hold more than currencies, as a JSON list.
std::string PackIds() {
    Json ids = Json::Array();
    for (const auto& entry : Catalogue::Shipped().Entries)
        if (entry.Item.Bundle && entry.Item.Bundle->Items && !entry.Item.Bundle->Items->empty())
            ids.Push(entry.Item.ItemId);
    return ids.Dump();
}

Json GetCatalog(const Json& request) {
    Require(Word(request, "version") == Catalogue::Shipped().Version, "no catalogue of that version");
    Json items = Json::Array();
    for (const auto& [item, price] : Catalogue::Shipped().Entries) {
        Json currencies = Json::Object();
        for (const auto& [code, amount] : item.Bundle->Currencies) currencies.Set(code, amount);
        const Json bundle =
            Json::Object().Set("items", Engine::Record::ToJson(item.Bundle->Items)).Set("currencies", currencies);
        items.Push(Json::Object().Set("id", item.ItemId).Set("name", item.DisplayName).Set("bundle", bundle));
    }
    return Json::Object().Set("items", items);
}

// The table's name is ours, never a caller's.
void KeepNewest(Platform::Database& database, const char* table, const std::string& player, std::int64_t count) {
    database.Run(fmt::format("DELETE FROM {0} WHERE player = ?1 AND rowid <= (SELECT rowid FROM {0} WHERE player = ?1 "
                             "ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
                             table),
                 {player, count});
}

}  // namespace

BackendStore::BackendStore(const std::filesystem::path& file, std::function<std::int64_t()> now,
                           std::function<std::int64_t()> running, Damage damage)
    : mDatabase((damage == Damage::Refuse ? Platform::Database::OpenSound : Platform::Database::OpenOrSetAside)(
          file,
          [](Platform::Database& database) {
              database.Transact([&] {
                  for (const char* statement : Schema) database.Run(statement);
                  // An older server let a balance go below 0, and each game that read it made up for that on its own.
                  database.Run("UPDATE balances SET amount = 0 WHERE amount < 0");
              });
          })),
      mNow(std::move(now)),
      mRunning(running ? std::move(running) : mNow) {
    Catalogue::Shipped();
    // A store that an older server kept has no clock of its own, and the latest time that its data holds stands in.
    const auto latest = mDatabase.Run(
        "SELECT MAX(COALESCE((SELECT MAX(seconds) FROM store_clock), 0), COALESCE((SELECT MAX(since) FROM "
        "older_changes), 0), COALESCE((SELECT MAX(expires) FROM tickets), 0) - ?, COALESCE((SELECT MAX(written) FROM "
        "user_data_written), 0))",
        {TicketSeconds});
    mStartedAt = Json(latest.at(0).at(0)).AsLong().value_or(0);
    if (mStartedAt <= 0) mStartedAt = mNow();
    mRunningAtStart = mRunning();
}

std::int64_t BackendStore::Now() {
    mLatest = std::max({mLatest, mStartedAt, mStartedAt + mRunning() - mRunningAtStart});
    return mLatest;
}

void BackendStore::KeepClock() {
    const std::int64_t now = Now();
    if (now == mClockKept) return;
    mDatabase.Run("DELETE FROM store_clock");
    mDatabase.Run("INSERT INTO store_clock VALUES(?)", {now});
    mClockKept = now;
}

Protocol::Answer BackendStore::Handle(const std::string& operation, const std::string& ticket, std::string_view body) {
    if (body.size() > Protocol::MaxRequestBytes)
        return Protocol::Refusal(Error::InvalidParams, "the request is too large");
    const auto request = Json::Parse(body);
    if (!request || !request->IsObject())
        return Protocol::Refusal(Error::InvalidParams, "the request must be a JSON object");
    Json data;
    try {
        const std::scoped_lock lock(mMutex);
        mDatabase.Transact([&] {
            data = Dispatch(operation, ticket, *request);
            KeepClock();
        });
    } catch (const Refused& refused) {
        return Protocol::Refusal(refused.Code, refused.Message);
    } catch (const Platform::DatabaseError& error) {
        Platform::Log::Error(std::string("ERROR: the backend's database failed: ") + error.what());
        return Protocol::Refusal(Error::ServiceUnavailable, "the backend can't reach its data");
    }
    // Written out beside others' requests: a large answer holds up no one.
    return Protocol::Success(std::move(data));
}

Json BackendStore::Dispatch(const std::string& operation, const std::string& ticket, const Json& request) {
    if (operation == "loginWithDevice") return LoginWithDevice(request);
    if (operation == "loginWithSocial") return LoginWithSocial(request);
    const std::string player = PlayerOf(ticket);
    if (operation == "writeUserData") return WriteUserData(player, request);
    if (operation == "readUserData") return ReadUserData(player);
    if (operation == "getBalances") return GetBalances(player);
    if (operation == "getCatalog") return GetCatalog(request);
    if (operation == "writeEvent") return WriteEvent(player, request);
    if (operation == "linkDevice")
        Link(player, DeviceKindOf(request), DeviceHash(request));
    else if (operation == "linkSocial")
        LinkSocial(player, request);
    else if (operation == "addCurrency" || operation == "subtractCurrency")
        return ChangeCurrency(player, request, operation == "addCurrency" ? 1 : -1);
    else if (operation == "creditPurchase")
        CreditPurchase(player, request);
    else if (operation == "pendingPurchases")
        return PendingPurchases(player);
    else if (operation == "ownedPacks")
        return OwnedPacks(player);
    else if (operation == "confirmPurchase")
        ConfirmPurchase(player, Word(request, "changeId"));
    else
        Require(false, "no such operation");
    return Json::Object();
}

std::string BackendStore::PlayerOf(const std::string& ticket) {
    if (ticket.empty()) throw Refused{Error::NotAuthenticated, "log in first"};
    const auto rows = mDatabase.Run("SELECT player FROM tickets WHERE hash = ? AND expires > ?",
                                    {Protocol::Hash("ticket", ticket), Now()});
    if (rows.empty()) throw Refused{Error::InvalidSessionTicket, "the ticket is unknown or has expired"};
    return rows[0][0];
}

std::optional<std::string> BackendStore::OwnerOf(const std::string& identityHash) {
    const auto rows = mDatabase.Run("SELECT player FROM identities WHERE hash = ?", {identityHash});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

Json BackendStore::LogIn(const std::string& player) {
    const std::string ticket = Platform::Files::NewSecret();
    mDatabase.Run("INSERT INTO tickets VALUES(?, ?, ?)",
                  {Protocol::Hash("ticket", ticket), player, Now() + TicketSeconds});
    KeepNewest(mDatabase, "tickets", player, KeptTickets);
    Json devices = Json::Array();
    for (const auto& row : mDatabase.Run("SELECT hash FROM identities WHERE player = ? AND kind != 'social'", {player}))
        devices.Push(row[0]);
    const bool unused = mDatabase.Run("SELECT 1 FROM players WHERE id = ? AND used", {player}).empty();
    return Json::Object()
        .Set("ticket", ticket)
        .Set("playerId", player)
        .Set("newlyCreated", unused)
        .Set("devices", devices);
}

Json BackendStore::LoginWithDevice(const Json& request) {
    const std::string hash = DeviceHash(request);
    if (const auto owner = OwnerOf(hash)) return LogIn(*owner);
    std::string player = Platform::Files::NewSecret().substr(0, PlayerIdLength);
    std::ranges::transform(player, player.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    mDatabase.Run("INSERT INTO players(id) VALUES(?)", {player});
    Link(player, DeviceKindOf(request), hash);
    return LogIn(player);
}

Json BackendStore::LoginWithSocial(const Json& request) {
    const auto owner = OwnerOf(SocialHash(request));
    if (!owner) throw Refused{Error::AccountNotFound, "no account is linked to this identity"};
    return LogIn(*owner);
}

void BackendStore::Link(const std::string& player, const std::string& kind, const std::string& identityHash) {
    mDatabase.Run("INSERT OR REPLACE INTO identities VALUES(?, ?, ?)", {identityHash, kind, player});
}

// A game that asks to keep the owner learnt that the identity had no account, and another may have linked it since.
void BackendStore::LinkSocial(const std::string& player, const Json& request) {
    const std::string hash = SocialHash(request);
    const auto owner = OwnerOf(hash);
    if (request["keepOwner"].AsBool().value_or(false) && owner && *owner != player)
        throw Refused{Error::IdentityTaken, "another account holds this identity"};
    Link(player, "social", hash);
}

void BackendStore::MarkUsed(const std::string& player) {
    mDatabase.Run("UPDATE players SET used = 1 WHERE id = ? AND NOT used", {player});
}

std::int64_t BackendStore::VersionOf(const std::string& player, const std::string& key) {
    const auto rows =
        mDatabase.Run("SELECT version FROM user_data_versions WHERE player = ? AND key = ?", {player, key});
    return rows.empty() ? 0 : Json(rows[0][0]).AsLong().value_or(0);
}

// A write that names the versions it was made from is refused if another device has written one of its values since. A
// game that names none, as an older one, writes over whatever is there.
Json BackendStore::WriteUserData(const std::string& player, const Json& request) {
    const Json& data = request["values"];
    const Json& basedOn = request["basedOn"];
    Require(data.IsObject() && data.Size() <= MaxUserKeys, "\"values\" must be an object of a few texts");
    Require(basedOn.Kind() == Json::Type::Null || basedOn.IsObject(), "\"basedOn\" must be an object");
    for (const std::string& key : data.Keys()) {
        Require(key.size() <= MaxWordBytes && IsUtf8(key) && data[key].Kind() == Json::Type::String &&
                    IsUtf8(data[key].Text()),
                "\"values\" must be texts under short keys");
        if (basedOn.Kind() == Json::Type::Null || basedOn[key].Kind() == Json::Type::Null) continue;
        Require(basedOn[key].AsLong().has_value(), "\"basedOn\" must hold whole numbers");
        if (*basedOn[key].AsLong() != VersionOf(player, key))
            throw Refused{Error::WrittenSince, "another device has written this since"};
    }
    Json versions = Json::Object();
    for (const std::string& key : data.Keys()) {
        const std::int64_t version = VersionOf(player, key) + 1;
        mDatabase.Run("INSERT OR REPLACE INTO user_data VALUES(?, ?, ?)", {player, key, data[key].Text()});
        mDatabase.Run("INSERT OR REPLACE INTO user_data_written VALUES(?, ?, ?)", {player, key, Now()});
        mDatabase.Run("INSERT OR REPLACE INTO user_data_versions VALUES(?, ?, ?)", {player, key, version});
        versions.Set(key, version);
    }
    Require(mDatabase.Run("SELECT 1 FROM user_data WHERE player = ?", {player}).size() <= MaxUserKeys,
            "the account has too many keys");
    MarkUsed(player);
    return Json::Object().Set("versions", versions);
}

// With the seconds since each value was written, for a game to tell a copy written long ago from one of a device whose
// clock runs behind, and each value's version, for a write made from it.
Json BackendStore::ReadUserData(const std::string& player) {
    Json values = Json::Object(), ages = Json::Object(), versions = Json::Object();
    for (const auto& row : mDatabase.Run(
             "SELECT d.key, d.value, w.written, IFNULL(v.version, 0) FROM user_data d LEFT JOIN user_data_written w ON "
             "w.player = d.player AND w.key = d.key LEFT JOIN user_data_versions v ON v.player = d.player AND v.key = "
             "d.key WHERE d.player = ?",
             {player})) {
        values.Set(row[0], row[1]);
        if (const auto written = Json(row[2]).AsLong()) ages.Set(row[0], std::max<std::int64_t>(0, Now() - *written));
        versions.Set(row[0], Json(row[3]).AsLong().value_or(0));
    }
    return Json::Object().Set("values", values).Set("ages", ages).Set("versions", versions);
}

Json BackendStore::GetBalances(const std::string& player) {
    Json balances = Json::Object();
    for (const char* code : CurrencyCodes) balances.Set(code, 0);
    for (const auto& row : mDatabase.Run("SELECT code, amount FROM balances WHERE player = ?", {player}))
        balances.Set(row[0], Json(row[1]).AsInt().value_or(0));
    return Json::Object().Set("balances", balances);
}

bool BackendStore::KnowsChange(const std::string& player, const std::string& changeId) {
    return !mDatabase
                .Run(
                    "SELECT 1 FROM changes WHERE player = ?1 AND id = ?2 UNION ALL SELECT 1 FROM older_changes WHERE "
                    "player = ?1 AND id = ?2",
                    {player, changeId})
                .empty();
}

// A balance holds from 0 to what a game's wallet can count. A subtraction takes what the balance holds, down to 0, as a
// wallet does: then two devices that spent the same gems, one of them offline, leave the account at 0, and no device
// has to make up for a balance below 0, which each would do on its own. An addition that the balance can't hold is
// refused, and changes nothing, so that the game keeps it and can send it again.
bool BackendStore::ChangeBalances(const std::string& player, const std::string& changeId,
                                  const Platform::Balances& changes) {
    if (KnowsChange(player, changeId)) return false;
    mDatabase.Run("INSERT INTO changes VALUES(?, ?)", {player, changeId});
    mDatabase.Run(
        "INSERT OR IGNORE INTO older_changes SELECT player, id, ?3 FROM changes WHERE player = ?1 AND rowid <= "
        "(SELECT rowid FROM changes WHERE player = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
        {player, KeptChangeIds, Now()});
    KeepNewest(mDatabase, "changes", player, KeptChangeIds);
    mDatabase.Run("DELETE FROM older_changes WHERE since < ?", {Now() - KeptChangeSeconds});
    mDatabase.Run("DELETE FROM shortfalls WHERE since < ?", {Now() - KeptChangeSeconds});
    const Json before = GetBalances(player);
    for (const auto& [code, change] : changes) {
        const std::int64_t wanted = std::int64_t{before["balances"][code].AsInt().value_or(0)} + change;
        if (wanted > std::numeric_limits<int>::max())
            throw Refused{Error::InvalidParams,
                          fmt::format("the balance of {} can't hold more than {}: the change is not counted", code,
                                      std::numeric_limits<int>::max())};
        if (wanted < 0)
            mDatabase.Run("INSERT OR REPLACE INTO shortfalls VALUES(?, ?, ?, ?)", {player, changeId, -wanted, Now()});
        mDatabase.Run("INSERT OR REPLACE INTO balances VALUES(?, ?, ?)",
                      {player, code, std::max<std::int64_t>(wanted, 0)});
    }
    MarkUsed(player);
    return true;
}

// The answer tells what the balance couldn't take of a subtraction, and tells it again to a resend.
Json BackendStore::ChangeCurrency(const std::string& player, const Json& request, int sign) {
    const std::string& changeId = Word(request, "changeId");
    ChangeBalances(player, changeId, RequestedChange(request, sign));
    const auto shortfall =
        mDatabase.Run("SELECT amount FROM shortfalls WHERE player = ? AND id = ?", {player, changeId});
    Json answer = Json::Object();
    if (!shortfall.empty()) answer.Set("shortfall", Json(shortfall[0][0]).AsInt().value_or(0));
    return answer;
}

// A game that doesn't ask to keep its purchases pending would never confirm them, and has granted them already.
void BackendStore::CreditPurchase(const std::string& player, const Json& request) {
    const std::string& id = Word(request, "changeId");
    // It is listed back to the game as it is.
    Require(IsUtf8(id), "\"changeId\" must be a text");
    const Platform::Balances currencies = PurchasedCurrencies(request);
    if (!mDatabase.Run("SELECT 1 FROM purchases WHERE player = ? AND id = ?", {player, id}).empty()) return;
    const bool keepsPending = request["keepPending"].AsBool().value_or(false);
    const std::string& item = Word(request, "itemId");
    // As a store does, it sells no product again while an earlier purchase of it waits to be granted.
    if (keepsPending &&
        !mDatabase.Run("SELECT 1 FROM purchases WHERE player = ? AND item = ? AND NOT confirmed", {player, item})
             .empty())
        throw Refused{Error::PurchasePending, "an earlier purchase of this product is not confirmed yet"};
    // Only into an account that hasn't counted it before, so that a late copy of an earlier credit moves nothing back.
    if (keepsPending && request["device"].Kind() != Json::Type::Null && !KnowsChange(player, id))
        EndCreditsElsewhere(player, id, item, Word(request, "device"));
    // A late copy of one confirmed long ago is known by its id still, and isn't listed again.
    if (!ChangeBalances(player, id, currencies) || !keepsPending) return;
    mDatabase.Run("INSERT INTO purchases(player, id, item) VALUES(?, ?, ?)", {player, id, item});
    // Of the account, and for the device that paid: one without is for whichever device asks.
    if (request["device"].Kind() != Json::Type::Null)
        mDatabase.Run("INSERT INTO purchase_devices VALUES(?, ?, ?)", {player, id, Word(request, "device")});
}

// The device that paid is in this account now, and has taken the purchase along: a credit of it that is still pending
// for that device in an account that it was in before counts there no longer. That account gives back the purchase's
// gems and copper as far as it still holds them; what its other devices spent of them stays spent, and no balance goes
// below 0. Its id stays among that account's changes, so that a late copy of the credit there isn't counted again.
void BackendStore::EndCreditsElsewhere(const std::string& player, const std::string& id, const std::string& item,
                                       const std::string& device) {
    const Platform::Balances currencies = Catalogue::Shipped().Find(item)->Item.Bundle->Currencies;
    for (const auto& row : mDatabase.Run("SELECT p.player FROM purchases p JOIN purchase_devices d ON d.player = "
                                         "p.player AND d.id = p.id WHERE p.id = ? AND p.item = ? AND p.player != ? "
                                         "AND NOT p.confirmed AND d.device = ?",
                                         {id, item, player, device})) {
        for (const auto& [code, amount] : currencies)
            mDatabase.Run("UPDATE balances SET amount = amount - MIN(MAX(amount, 0), ?) WHERE player = ? AND code = ?",
                          {std::max<std::int64_t>(amount, 0), row[0], code});
        mDatabase.Run("DELETE FROM purchases WHERE player = ? AND id = ?", {row[0], id});
        mDatabase.Run("DELETE FROM purchase_devices WHERE player = ? AND id = ?", {row[0], id});
    }
}

Json BackendStore::PendingPurchases(const std::string& player) {
    Json purchases = Json::Array();
    for (const auto& row : mDatabase.Run("SELECT p.id, p.item, IFNULL(d.device, '') FROM purchases p LEFT JOIN "
                                         "purchase_devices d ON d.player = p.player AND d.id = p.id WHERE p.player = ? "
                                         "AND NOT p.confirmed ORDER BY p.rowid",
                                         {player})) {
        Json purchase = Json::Object().Set("id", row[0]).Set("itemId", row[1]);
        if (!row[2].empty()) purchase.Set("device", row[2]);
        purchases.Push(std::move(purchase));
    }
    return Json::Object().Set("purchases", purchases);
}

// The account's packs, each sold once: every game of the account may hold them, whichever device paid.
Json BackendStore::OwnedPacks(const std::string& player) {
    Json purchases = Json::Array();
    // Those confirmed before packs were kept apart are among the purchases, for as long as those are kept.
    for (const auto& row :
         mDatabase.Run("SELECT id, item FROM owned_packs WHERE player = ?1 UNION SELECT id, item FROM purchases WHERE "
                       "player = ?1 AND confirmed AND item IN (SELECT value FROM json_each(?2))",
                       {player, PackIds()}))
        purchases.Push(Json::Object().Set("id", row[0]).Set("itemId", row[1]));
    return Json::Object().Set("purchases", purchases);
}

// A confirmed purchase is remembered for a while, so that a late copy of its credit is still recognised; a pack for
// good, as the account owns it.
void BackendStore::ConfirmPurchase(const std::string& player, const std::string& id) {
    mDatabase.Run("UPDATE purchases SET confirmed = 1 WHERE player = ? AND id = ?", {player, id});
    mDatabase.Run("DELETE FROM purchase_devices WHERE player = ? AND id = ?", {player, id});
    mDatabase.Run(
        "INSERT OR IGNORE INTO owned_packs SELECT player, item, id FROM purchases WHERE player = ? AND id = ? "
        "AND confirmed AND item IN (SELECT value FROM json_each(?))",
        {player, id, PackIds()});
    mDatabase.Run(
        "DELETE FROM purchases WHERE player = ?1 AND confirmed AND rowid <= (SELECT rowid FROM purchases "
        "WHERE player = ?1 AND confirmed ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
        {player, KeptChangeIds});
}

Json BackendStore::WriteEvent(const std::string& player, const Json& request) {
    const std::string body = request["body"].Dump();
    Require(request["body"].IsObject() && body.size() <= MaxEventBytes, "\"body\" must be a small object");
    mDatabase.Run("INSERT INTO events VALUES(?, ?, ?, ?)", {player, mNow(), Word(request, "name"), body});
    KeepNewest(mDatabase, "events", player, KeptEvents);
    return Json::Object();
}

}  // namespace Services
