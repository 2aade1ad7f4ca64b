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
    // time. Tickets and change ids age by the second alone, so that a wall clock set ahead or behind for a while
    // shortens neither; without it the wall clock serves for both.
    BackendStore(const std::filesystem::path& file, std::function<std::int64_t()> now,
                 std::function<std::int64_t()> running = {});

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
    // Seconds since 1970 as the store counts them: from the latest time its data holds, or the wall clock's if that is
    // later, at the start, and then by the running clock.
    std::int64_t Now();

    std::mutex mMutex;
    Platform::Database mDatabase;
    std::function<std::int64_t()> mNow, mRunning;
    std::int64_t mStartedAt = 0, mRunningAtStart = 0, mLatest = 0;
};

}  // namespace Services
