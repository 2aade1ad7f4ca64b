#pragma once

#include <mutex>

#include "platform/desktop/Database.h"
#include "services/backend/Protocol.h"

namespace Services {

// The backend itself, on one SQLite file. The game calls it directly, and the server for each HTTP request. It trusts
// a player with their own account's balances and data, and with nothing else.
class BackendStore {
public:
    // `now` gives seconds since 1970, and `running` seconds on a clock that only moves forward, at the pace of real
    // time. Tickets, change ids and the ages of values go by the store's own clock, which a new store sets from `now`
    // and which then moves by `running` alone, kept in the file from one start to the next: a wall clock set ahead or
    // behind, while the store runs or when it starts, shortens neither. The time while no server runs doesn't count.
    // Without `running` the wall clock serves for it.
    // A damaged file is set aside and a new one begun, as a game may do whose copy and wallet are in its own save; or,
    // for a store that others rely on, left as it is, with a DatabaseError that names it.
    enum class Damage { SetAside, Refuse };
    BackendStore(const std::filesystem::path& file, std::function<std::int64_t()> now,
                 std::function<std::int64_t()> running = {}, Damage damage = Damage::SetAside);

    // Safe from any thread. A refused request changes nothing, and one that succeeded is on the disk.
    Protocol::Answer Handle(const std::string& operation, const std::string& ticket, std::string_view body);

private:
    using Json = Engine::Json;

    Json Dispatch(const std::string& operation, const std::string& ticket, const Json& request);
    std::string PlayerOf(const std::string& ticket);
    std::optional<std::string> OwnerOf(const std::string& identityHash);
    Json LogIn(const std::string& player);
    void Link(const std::string& player, const std::string& kind, const std::string& identityHash);
    void LinkSocial(const std::string& player, const Json& request);
    void MarkUsed(const std::string& player);
    bool KnowsChange(const std::string& player, const std::string& changeId);
    // False if the change was made before.
    bool ChangeBalances(const std::string& player, const std::string& changeId, const Platform::Balances& changes);
    Json ChangeCurrency(const std::string& player, const Json& request, int sign);
    void CreditPurchase(const std::string& player, const Json& request);
    void EndCreditsElsewhere(const std::string& player, const std::string& id, const std::string& item,
                             const std::string& device);
    Json PendingPurchases(const std::string& player);
    Json OwnedPacks(const std::string& player);
    void ConfirmPurchase(const std::string& player, const std::string& id);

    Json LoginWithDevice(const Json& request);
    Json LoginWithSocial(const Json& request);
    std::int64_t VersionOf(const std::string& player, const std::string& key);
    Json WriteUserData(const std::string& player, const Json& request);
    Json ReadUserData(const std::string& player);
    Json GetBalances(const std::string& player);
    Json WriteEvent(const std::string& player, const Json& request);
    // Seconds since 1970 as the store counts them: from its clock as it last kept it, and then by the running clock.
    std::int64_t Now();
    // Stores that clock with the request's changes.
    void KeepClock();

    std::mutex mMutex;
    Platform::Database mDatabase;
    std::function<std::int64_t()> mNow, mRunning;
    std::int64_t mStartedAt = 0, mRunningAtStart = 0, mLatest = 0, mClockKept = 0;
};

}  // namespace Services
