#include <benchmark/benchmark.h>

#include <atomic>

#include "platform/Files.h"
#include "platform/desktop/CurlHttp.h"
#include "services/backend/BackendServer.h"
#include "services/backend/Protocol.h"

namespace {

using Engine::Json;

constexpr int Clients = 32, UploadsEach = 100, SaveBytes = 8000;

Json Call(int port, const std::string& operation, const std::string& ticket, const Json& body) {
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
        const Services::BackendServer server("127.0.0.1", 0, folder);
        const auto play = [&](int client) {
            const Json device = Json::Object().Set("kind", "custom").Set("deviceId", std::to_string(client));
            const std::string ticket = Call(server.Port(), "loginWithDevice", "", device)["ticket"].Text();
            for (int upload = 0; upload < UploadsEach; ++upload) {
                const Json values =
                    Json::Object().Set("SaveGame", std::string(SaveBytes, static_cast<char>('a' + upload % 26)));
                if (!Call(server.Port(), "writeUserData", ticket, Json::Object().Set("values", values)).IsObject())
                    ++errors;
            }
        };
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

}  // namespace
