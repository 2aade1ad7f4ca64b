/*
 * Puts load on a real backend server that runs inside this process, with one thread for each
 * client. Every request goes through Call, which blocks its thread until the answer is there, so a
 * client never has two requests under way. A failed request is counted in `errors` and doesn't
 * stop the run. In both benchmarks the server lives in an inner block, so that it has shut down
 * before its folder is deleted.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "platform/Files.h"
#include "platform/desktop/CurlHttp.h"
#include "services/backend/BackendServer.h"
#include "services/backend/Protocol.h"

namespace {

using Engine::Json;

constexpr int Clients = 32, UploadsEach = 100, SaveBytes = 8000;

// Sends one request and polls it every millisecond, so a measured latency can be about a
// millisecond too long. An answer that isn't JSON becomes an empty value, and callers recognise a
// failure by the result not being an object.
Json Call(int port, const std::string& operation, const std::string& ticket, const Json& body) {
    // The CurlHttp is a temporary that is gone after this statement; the transfer is polled on
    // without it.
    const auto transfer =
        Platform::CurlHttp().Send({fmt::format("http://127.0.0.1:{}/api/{}", port, operation),
                                   body.Dump(),
                                   {{"Content-Type", "application/json"}, {Services::Protocol::TicketHeader, ticket}}});
    while (!transfer->Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Json::Parse(transfer->Body()).value_or(Json())["data"];
}

// Each client has its own account and a new connection for every upload, as the game does.
void SaveUploadsOnLoopback(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("plomwick-" + Platform::Files::NewSecret());
    std::atomic<int> errors = 0;
    {
        // Port 0 lets the system pick a free one, which the clients then learn from Port().
        const Services::BackendServer server("127.0.0.1", 0, folder);
        const auto play = [&](int client) {
            const Json device = Json::Object().Set("kind", "custom").Set("deviceId", std::to_string(client));
            // Runs in every round, so the 32 logins are part of the measured time, although only
            // uploads are counted as items.
            const std::string ticket = Call(server.Port(), "loginWithDevice", "", device)["ticket"].Text();
            for (int upload = 0; upload < UploadsEach; ++upload) {
                // The letter changes with each upload, from 'a' at 0 to 'z' at 25 and back to 'a'
                // at 26, so consecutive saves differ.
                const Json values =
                    Json::Object().Set("SaveGame", std::string(SaveBytes, static_cast<char>('a' + upload % 26)));
                if (!Call(server.Port(), "writeUserData", ticket, Json::Object().Set("values", values)).IsObject())
                    ++errors;
            }
        };
        // The jthreads join when the vector goes out of scope, so an iteration lasts until the
        // slowest client is done.
        for ([[maybe_unused]] auto round : state) {
            std::vector<std::jthread> clients(Clients);
            for (int client = 0; client < Clients; ++client) clients[client] = std::jthread(play, client);
        }
    }
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(state.iterations() * Clients * UploadsEach);
    state.counters["errors"] = errors.load();
}
BENCHMARK(SaveUploadsOnLoopback)->UseRealTime()->Unit(benchmark::kMillisecond);

// Shared out among the clients: one sends all 3200, while 128 send 25 each. A number of clients
// that doesn't divide 3200 would lose the remainder.
constexpr int RequestsEachRound = 3200;

// The game's usual traffic from a number of clients at once: a balance change, a read of the balances and a save
// upload in turn, each on a new connection. Reports the requests per second and the slowest hundredth's latency.
void TrafficOnLoopback(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const auto folder = std::filesystem::temp_directory_path() / ("plomwick-" + Platform::Files::NewSecret());
    std::atomic<int> errors = 0;
    std::vector<double> latencies;
    std::mutex latenciesMutex;
    {
        const Services::BackendServer server("127.0.0.1", 0, folder);
        std::vector<std::string> tickets(clients);
        // The logins come before the loop here, so they count neither in the time nor in the
        // latencies.
        for (int client = 0; client < clients; ++client) {
            const Json device = Json::Object().Set("kind", "custom").Set("deviceId", std::to_string(client));
            tickets[client] = Call(server.Port(), "loginWithDevice", "", device)["ticket"].Text();
        }
        int round = 0;
        const auto play = [&](int client) {
            std::vector<double> mine;
            for (int request = 0; request < RequestsEachRound / clients; ++request) {
                const auto start = std::chrono::steady_clock::now();
                Json body = Json::Object();
                const char* operation = "getBalances";
                // Of 25 requests, 0, 3, ... 24 are the 9 balance changes; the reads and the
                // uploads get 8 each.
                if (request % 3 == 0) {
                    operation = "addCurrency";
                    // The round is part of the id because request numbers start again at 0 in each
                    // round. Clients may share an id such as 0-3, but each uses its own account.
                    body.Set("changeId", fmt::format("{}-{}", round, request)).Set("code", "GM").Set("amount", 1);
                } else if (request % 3 == 2) {
                    operation = "writeUserData";
                    body.Set("values", Json::Object().Set("SaveGame", std::string(SaveBytes, 's')));
                }
                if (!Call(server.Port(), operation, tickets[client], body).IsObject()) ++errors;
                mine.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            // Each thread collects its own times and merges them once at the end, so waiting for
            // this lock never lengthens a measured request.
            const std::scoped_lock lock(latenciesMutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        };
        for ([[maybe_unused]] auto each : state) {
            std::vector<std::jthread> threads(clients);
            for (int client = 0; client < clients; ++client) threads[client] = std::jthread(play, client);
            // Joins all clients before the round number changes. They read `round` by reference,
            // so raising it earlier would be a data race.
            threads.clear();
            ++round;
        }
    }
    std::filesystem::remove_all(folder);
    std::ranges::sort(latencies);
    // The total over all rounds, which kIsRate divides by the elapsed time; UseRealTime makes that
    // the wall clock.
    state.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(latencies.size()), benchmark::Counter::kIsRate);
    // For 3200 latencies this is index 3168, with 31 slower ones behind it.
    state.counters["p99_ms"] = latencies.empty() ? 0 : latencies[latencies.size() * 99 / 100];
    state.counters["errors"] = errors.load();
}
BENCHMARK(TrafficOnLoopback)->Arg(1)->Arg(8)->Arg(32)->Arg(128)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
