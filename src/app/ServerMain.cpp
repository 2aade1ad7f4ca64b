// Serves the backend and the balance document to games whose settings point at it.
#include <fmt/format.h>

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

#include "app/RunProgram.h"
#include "engine/data/Json.h"
#include "platform/desktop/Profile.h"
#include "services/backend/BackendServer.h"

namespace {

constexpr const char* Usage = "usage: plomwick-server [--listen HOST:PORT] [--data DIR]";
constexpr int HighestPort = 65'535;

void Serve(const std::vector<std::string>& words) {
    std::string address = "127.0.0.1:8417";
    std::string folder = Platform::Folders::OfUser().Data.string() + "-server";
    for (std::size_t index = 0; index < words.size(); index += 2) {
        if (index + 1 == words.size() || (words[index] != "--listen" && words[index] != "--data"))
            throw std::runtime_error(Usage);
        (words[index] == "--listen" ? address : folder) = words[index + 1];
    }
    const std::size_t colon = address.rfind(':');
    const int port = Engine::Json(address.substr(colon + 1)).AsInt().value_or(-1);
    if (colon == std::string::npos || colon == 0 || port < 0 || port > HighestPort) throw std::runtime_error(Usage);

    // Each connection is a file: take as many as the system lets this process have.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // A large answer goes back to the system once it is sent, or each worker's heap would stay at its largest.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);

    // Blocked before any thread starts, so that only this one takes them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const Services::BackendServer server(address.substr(0, colon), port, folder);
    fmt::print("Listening on http://{}:{}\n", address.substr(0, colon), server.Port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
}

}  // namespace

int main(int count, char** arguments) {
    return App::RunProgram([&] { Serve({arguments + 1, arguments + count}); });
}
