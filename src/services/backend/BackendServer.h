#pragma once

#include <filesystem>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace Services {

class BackendStore;

// Serves the backend and the balance document over HTTP, on threads of its own, for as long as it lives.
class BackendServer {
public:
    // Port 0 takes a free one. Throws std::runtime_error if it can't listen, or can't keep its data in `folder`.
    BackendServer(const std::string& host, int port, const std::filesystem::path& folder);
    ~BackendServer();

    int Port() const { return mPort; }

private:
    std::unique_ptr<BackendStore> mStore;
    std::unique_ptr<httplib::Server> mHttp;
    int mPort = 0;
    std::thread mListener;
};

}  // namespace Services
