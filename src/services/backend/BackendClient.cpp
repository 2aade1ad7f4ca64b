/*
 * Turns the game's calls into named operations with a JSON body and works through them in a queue,
 * first in, first out. Send adds a request with the ticket of the moment, Poll hands the front one
 * to the local store or to HTTP, and Finish or Fail removes it and posts the outcome through
 * Replies. A request carries its own Reader, which checks the answer's data and gives the call
 * that tells the game. Nothing moves unless Poll is called regularly.
 */
#include "services/backend/BackendClient.h"

#include "engine/core/Time.h"
#include "engine/data/Record.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Replies.h"
#include "services/backend/BackendStore.h"

namespace Services {
namespace {

using namespace Platform;
using Engine::Json;
using Done = Backend::Done;

constexpr double TimeoutSeconds = 10;

// For operations whose answer holds nothing of use. An empty `done` still comes back inside the
// optional: Finish takes that as a success nobody waits for, and only a missing value as a
// failure.
auto Then(Done done) {
    return [done = std::move(done)](const Json&) { return std::optional(done); };
}

// `read` gives the result, or nothing.
template <class Result, class Read>
auto Reading(Backend::Reply<Result> reply, Read read) {
    // The data is read at once, while the answer exists; the returned call keeps a copy of the
    // result for when the reply runs.
    return [=](const Json& data) -> std::optional<Done> {
        const std::optional<Result> result = read(data);
        if (!result) return std::nullopt;
        return [reply, result] { reply(*result); };
    };
}

// All or nothing: a single value of the wrong type rejects the whole map, while an empty object
// gives an empty map.
template <class Value>
std::optional<std::map<std::string, Value>> ReadMap(const Json& object) {
    if (!object.IsObject()) return std::nullopt;
    std::map<std::string, Value> map;
    for (std::size_t index = 0; index < object.Size(); ++index)
        if (!Engine::Record::ReadScalar(object.Items()[index], map[object.Keys()[index]])) return std::nullopt;
    return map;
}

std::optional<std::vector<CatalogItem>> ReadCatalog(const Json& data) {
    if (!data["items"].IsArray()) return std::nullopt;
    std::vector<CatalogItem> items;
    for (const Json& entry : data["items"].Items()) {
        CatalogItem& item = items.emplace_back(CatalogItem{entry["id"].Text(), entry["name"].Text()});
        const Json& bundle = entry["bundle"];
        // An item without a bundle is valid and keeps Bundle unset. In a bundle, unreadable
        // currencies count as none, but unreadable items reject the whole catalog.
        if (!bundle.IsObject()) continue;
        item.Bundle = {std::nullopt, ReadMap<int>(bundle["currencies"]).value_or(Balances{})};
        if (!Engine::Record::FromJson(bundle["items"], item.Bundle->Items)) return std::nullopt;
    }
    return items;
}

std::optional<std::vector<CreditedPurchase>> ReadPurchases(const Json& data) {
    if (!data["purchases"].IsArray()) return std::nullopt;
    std::vector<CreditedPurchase> purchases;
    for (const Json& entry : data["purchases"].Items()) {
        // Both ids are required, and one bad entry rejects the list; the device may be missing.
        if (entry["id"].Kind() != Json::Type::String || entry["itemId"].Kind() != Json::Type::String)
            return std::nullopt;
        purchases.push_back({entry["id"].Text(), entry["itemId"].Text(), entry["device"].Text()});
    }
    return purchases;
}

// An age that makes no sense is left out, as an older server leaves them all out.
std::optional<StoredUserData> ReadStoredUserData(const Json& data) {
    auto values = ReadMap<std::string>(data["values"]);
    if (!values) return std::nullopt;
    StoredUserData stored{std::move(*values)};
    const Json& ages = data["ages"];
    for (std::size_t index = 0; index < ages.Size() && ages.IsObject(); ++index) {
        const Json& age = ages.Items()[index];
        const auto seconds = age.AsLong();
        // Of the ages 30, -5 and "7", only 30 is kept: the kind is checked as well, so a number in
        // quotes doesn't count.
        if (age.Kind() == Json::Type::Number && seconds && *seconds >= 0)
            stored.SecondsSinceWritten[ages.Keys()[index]] = *seconds;
    }
    // Versions are optional too: if they can't be read they are left empty, and the values still
    // count.
    if (data["versions"].IsObject()) stored.VersionOf = ReadMap<std::int64_t>(data["versions"]).value_or(Versions{});
    return stored;
}

Json DeviceBody(DeviceKind kind, const std::string& deviceId, const std::string& model) {
    return Json::Object().Set("kind", Protocol::NameOf(kind)).Set("deviceId", deviceId).Set("model", model);
}

Json ChangeBody(const std::string& changeId, const std::string& code, int amount) {
    return Json::Object().Set("changeId", changeId).Set("code", code).Set("amount", amount);
}

// It goes into a header, so an answer can't be allowed to choose any text.
bool IsTicket(const std::string& text) {
    // isalnum is undefined for negative values, which a plain char can hold, hence the unsigned
    // parameter.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace

BackendClient::BackendClient(std::string server, const std::filesystem::path& localFile) : mServer(std::move(server)) {
    if (!mServer.empty()) return;
    try {
        // The store's clock gives whole seconds since the Unix epoch. If the database can't be
        // opened, mLocal stays null and Poll fails the requests as it does without a network.
        mLocal = std::make_unique<BackendStore>(
            localFile, [] { return (Engine::Time::UtcNow() - UnixEpochTicks) / TicksPerSecond; });
    } catch (const DatabaseError& error) {
        Log::Error(std::string("ERROR: playing without the backend. ") + error.what());
    }
}

// Defined here because the header only declares BackendStore, and unique_ptr needs the complete
// type to delete it.
BackendClient::~BackendClient() = default;

void BackendClient::Send(std::string operation, const Json& body, Reader read, Failed failed) {
    mWaiting.push_back({std::move(operation), body.Dump(), mTicket, std::move(read), std::move(failed)});
}

// Handles at most the requests that were waiting when the last Poll ended. With two waiting then
// and a third sent since, this call gets through two at most; the third becomes ripe at the end.
// An unfinished transfer stops the loop, so later requests can't overtake it.
void BackendClient::Poll() {
    while (mRipe > 0) {
        const Request& request = mWaiting.front();
        if (mTransfer) {
            if (!mTransfer->Poll()) break;
            // Moved out first, so that mTransfer is empty for the next request while the body
            // stays alive for Finish.
            const auto transfer = std::move(mTransfer);
            Finish(transfer->Body(), transfer->Error());
        } else if (Get<Device>().Network() == Reachability::None || (mServer.empty() && !mLocal)) {
            // Checked only before a request starts: a transfer under way may still end by itself.
            // The local backend is held to the same rule, though it needs no network.
            Fail({BackendError::ServiceUnavailable, "No connection."});
        } else if (mLocal) {
            Finish(mLocal->Handle(request.Operation, request.Ticket, request.Body).Body, "");
        } else {
            mTransfer =
                Get<Http>().Send({mServer + Protocol::PathPrefix + request.Operation,
                                  request.Body,
                                  {{"Content-Type", "application/json"}, {Protocol::TicketHeader, request.Ticket}},
                                  TimeoutSeconds});
        }
    }
    mRipe = mWaiting.size();
}

// An error code in the answer comes first, even if the transport reports an error as well.
// Otherwise it takes a clean transport, an object as data and a Reader that accepts it to count as
// a success.
void BackendClient::Finish(const std::string& answer, const std::string& transportError) {
    const Json json = Json::Parse(answer).value_or(Json());
    if (const auto code = json["error"]["code"].AsInt()) {
        const bool refusesTicket =
            *code == BackendError::NotAuthenticated || *code == BackendError::InvalidSessionTicket;
        // Only a refusal of the current ticket logs out. A late one, for a request made before
        // another login, must not end the newer session.
        if (refusesTicket && mWaiting.front().Ticket == mTicket) mTicket.clear();
        return Fail({*code, json["error"]["message"].Text()});
    }
    const auto reply =
        transportError.empty() && json["data"].IsObject() ? mWaiting.front().Read(json["data"]) : std::nullopt;
    // The request was handed over but no usable answer came back, so the backend may have carried
    // it out. Only this failure passes true as the third value.
    if (!reply)
        return Fail({BackendError::ServiceUnavailable,
                     transportError.empty() ? "The answer makes no sense." : transportError, true});
    if (*reply) Replies::Post(*reply);
    mWaiting.pop_front();
    --mRipe;
}

void BackendClient::Fail(const BackendError& error) {
    // A device that couldn't join the account it logged into goes back to its own, with all that is still to be sent.
    const std::string abandoned = mWaiting.front().Ticket;
    // mTicket is empty here if Finish has just cleared it for being refused. If it is some third
    // ticket, another login has taken over, and nothing is changed.
    if (mWaiting.front().Operation == "linkDevice" && abandoned != mDeviceTicket &&
        (mTicket == abandoned || mTicket.empty())) {
        // With device ticket D and a failed link under S, an addCurrency waiting with S is sent
        // with D instead. The front request is changed as well, which is why `abandoned` is a
        // copy.
        for (Request& request : mWaiting)
            if (request.Ticket == abandoned) request.Ticket = mDeviceTicket;
        mTicket = mDeviceTicket;
    }
    // The callback is moved out before the request is removed. It is called unchecked, so unlike
    // Done it must not be empty.
    Replies::Post([failed = std::move(mWaiting.front().Fail), error] { failed(error); });
    mWaiting.pop_front();
    --mRipe;
}

// The account changes only as the game is told of it.
BackendClient::Reader BackendClient::LoginReader(Reply<LoginResult> reply, bool byDevice) {
    // Checks the answer now but sets the tickets inside the posted call. Until that runs, new
    // requests still carry the old ticket. The call uses `this`, so the client must outlive it.
    return [this, reply = std::move(reply), byDevice](const Json& data) -> std::optional<Done> {
        LoginResult login{data["playerId"].Text(), data["newlyCreated"].AsBool().value_or(false)};
        if (!IsTicket(data["ticket"].Text()) || !Engine::Record::FromJson(data["devices"], login.DeviceHashes))
            return std::nullopt;
        return [this, reply, login, byDevice, ticket = data["ticket"].Text()] {
            mTicket = ticket;
            // A social login leaves mDeviceTicket alone, which gives Fail an account to return to
            // if the device can't be linked.
            if (byDevice) mDeviceTicket = ticket;
            reply(login);
        };
    };
}

std::string BackendClient::HashOfDevice(DeviceKind kind, const std::string& deviceId) const {
    return Protocol::Hash(Protocol::NameOf(kind), deviceId);
}

void BackendClient::LoginWithDevice(DeviceKind kind, const std::string& deviceId, const std::string& model,
                                    Reply<LoginResult> reply, Failed failed) {
    Send("loginWithDevice", DeviceBody(kind, deviceId, model), LoginReader(std::move(reply), true), std::move(failed));
}

void BackendClient::LoginWithSocial(const std::string& token, Reply<LoginResult> reply, Failed failed) {
    Send("loginWithSocial", Json::Object().Set("token", token), LoginReader(std::move(reply), false),
         std::move(failed));
}

// The device now belongs to the account of the link's ticket, whatever login came in between.
BackendClient::Reader BackendClient::LinkReader(Done done, std::string ticket) {
    return [this, done = std::move(done), ticket = std::move(ticket)](const Json&) -> std::optional<Done> {
        return [this, done, ticket] {
            // Both tickets become the same, so a later failure to link under this one has nothing
            // to go back to.
            mTicket = mDeviceTicket = ticket;
            if (done) done();
        };
    };
}

void BackendClient::LinkDevice(DeviceKind kind, const std::string& deviceId, const std::string& model, Done done,
                               Failed failed) {
    LinkDeviceWith(mTicket, kind, deviceId, model, std::move(done), std::move(failed));
}

void BackendClient::LinkDeviceWith(const std::string& ticket, DeviceKind kind, const std::string& deviceId,
                                   const std::string& model, Done done, Failed failed) {
    Send("linkDevice", DeviceBody(kind, deviceId, model), LinkReader(std::move(done), ticket), std::move(failed));
    // Send has just put the request at the back with the current ticket; this replaces it with the
    // caller's. LinkReader holds the same one for when the link succeeds.
    mWaiting.back().Ticket = ticket;
}

// An older server takes the identity away from any other account all the same.
void BackendClient::LinkSocial(const std::string& token, bool force, Done done, Failed failed) {
    Json body = Json::Object().Set("token", token);
    if (!force) body.Set("keepOwner", true);
    Send("linkSocial", body, Then(std::move(done)), std::move(failed));
}

void BackendClient::WriteUserData(const UserData& data, const Versions& basedOn, Reply<Versions> written,
                                  Failed failed) {
    Json values = Json::Object(), versions = Json::Object();
    for (const auto& [key, value] : data) values.Set(key, value);
    for (const auto& [key, version] : basedOn) versions.Set(key, version);
    Json body = Json::Object().Set("values", values);
    // Left out altogether when the caller names no versions, instead of sending an empty object.
    if (!basedOn.empty()) body.Set("basedOn", versions);
    Send("writeUserData", body,
         Reading(std::move(written),
                 [](const Json& data) {
                     // An answer without versions is still a success, with an empty map; versions
                     // that are there but unreadable make it a failure.
                     return data["versions"].IsObject() ? ReadMap<std::int64_t>(data["versions"])
                                                        : std::optional(Versions{});
                 }),
         std::move(failed));
}

void BackendClient::ReadUserData(Reply<StoredUserData> reply, Failed failed) {
    Send("readUserData", Json::Object(), Reading(std::move(reply), ReadStoredUserData), std::move(failed));
}

void BackendClient::AddCurrency(const std::string& ticket, const std::string& changeId, const std::string& code,
                                int amount, Done done, Failed failed) {
    Send("addCurrency", ChangeBody(changeId, code, amount), Then(std::move(done)), std::move(failed));
    // An empty ticket means the one Send took, that of the current login. A given one books the
    // change to that account, even after another login.
    if (!ticket.empty()) mWaiting.back().Ticket = ticket;
}

void BackendClient::SubtractCurrency(const std::string& ticket, const std::string& changeId, const std::string& code,
                                     int amount, Done done, Failed failed) {
    Send("subtractCurrency", ChangeBody(changeId, code, amount), Then(std::move(done)), std::move(failed));
    if (!ticket.empty()) mWaiting.back().Ticket = ticket;
}

void BackendClient::CreditPurchase(const std::string& purchaseId, const std::string& itemId, const std::string& device,
                                   Done done, Failed failed) {
    // The purchase id goes out as the change id, and ConfirmPurchase names it the same way.
    // keepPending has the purchase stay pending until then.
    Json body = Json::Object().Set("changeId", purchaseId).Set("itemId", itemId).Set("keepPending", true);
    if (!device.empty()) body.Set("device", device);
    Send("creditPurchase", std::move(body), Then(std::move(done)), std::move(failed));
}

void BackendClient::GetPendingPurchases(Reply<std::vector<CreditedPurchase>> reply, Failed failed) {
    Send("pendingPurchases", Json::Object(), Reading(std::move(reply), ReadPurchases), std::move(failed));
}

void BackendClient::ConfirmPurchase(const std::string& purchaseId, Done done, Failed failed) {
    Send("confirmPurchase", Json::Object().Set("changeId", purchaseId), Then(std::move(done)), std::move(failed));
}

void BackendClient::GetOwnedPacks(Reply<std::vector<CreditedPurchase>> reply, Failed failed) {
    Send("ownedPacks", Json::Object(), Reading(std::move(reply), ReadPurchases), std::move(failed));
}

void BackendClient::GetBalances(Reply<Balances> reply, Failed failed) {
    // Missing balances are a failure, not an empty purse: ReadMap gives nothing if there is no
    // object.
    Send("getBalances", Json::Object(),
         Reading(std::move(reply), [](const Json& data) { return ReadMap<int>(data["balances"]); }), std::move(failed));
}

void BackendClient::GetCatalog(const std::string& version, Reply<std::vector<CatalogItem>> reply, Failed failed) {
    Send("getCatalog", Json::Object().Set("version", version), Reading(std::move(reply), ReadCatalog),
         std::move(failed));
}

void BackendClient::WriteEvent(const std::string& name, const std::string& body, Failed failed) {
    // The body is parsed so that it is nested as JSON and not as a quoted string; text that
    // doesn't parse is replaced by a default Json. Success is reported to nobody, only failure.
    Send("writeEvent", Json::Object().Set("name", name).Set("body", Json::Parse(body).value_or(Json())), Then({}),
         std::move(failed));
}

}  // namespace Services
