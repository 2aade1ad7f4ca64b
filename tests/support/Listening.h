#pragma once

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <thread>

// Serves on a free port of this machine for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : Address(fmt::format("127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"))),
          mServer(server),
          mThread([&server] { server.listen_after_bind(); }) {
        std::signal(SIGPIPE, SIG_IGN);
        setenv("no_proxy", "127.0.0.1", 1);
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() { mServer.stop(); }

    const std::string Address;

private:
    httplib::Server& mServer;
    std::jthread mThread;
};
