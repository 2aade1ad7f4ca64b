#pragma once

#include <filesystem>
#include <memory>

namespace httplib {
class Server;
}

namespace Services {

class BackendStore;
class ConnectionLoop;

// Serves the backend and the balance document over HTTP, on threads of its own, for as long as it lives. A client
// that is slow or idle holds only its own connection, and the connections are capped in all and from one address.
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
    // Goes first, as it answers through the others.
    std::unique_ptr<ConnectionLoop> mConnections;
};

}  // namespace Services
