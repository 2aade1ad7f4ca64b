#include "services/backend/BackendServer.h"

#include <httplib.h>

#include "platform/Files.h"
#include "platform/Resources.h"
#include "services/backend/BackendStore.h"
#include "services/backend/ConnectionLoop.h"

namespace Services {
namespace {

constexpr int Backlog = 1024;

void Send(const Protocol::Answer& answer, httplib::Response& response) {
    response.status = answer.Status;
    response.set_content(answer.Body, "application/json");
}

// The library parses requests and routes them; our own loop holds the connections.
class RoutingServer : public httplib::Server {
public:
    // Its own queue of waiting connections is only five long.
    int TakeListener() {
        ::listen(svr_sock_, Backlog);
        return svr_sock_.exchange(INVALID_SOCKET);
    }
    bool Answer(httplib::Stream& stream, bool last) {
        bool closed = false;
        return process_request(stream, last, closed, {}) && !closed;
    }
};

}  // namespace

BackendServer::BackendServer(const std::string& host, int port, const std::filesystem::path& folder) {
    if (!Platform::Files::MakePrivateFolder(folder))
        throw std::runtime_error("Can't make the folder " + folder.string());
    const auto balance = Platform::Resources::ReadText("MetaData/meta.json");
    if (!balance) throw std::runtime_error("Can't read " + Platform::Resources::Locate("MetaData/meta.json"));
    const std::filesystem::path file = folder / "backend.db";
    try {
        mStore = std::make_unique<BackendStore>(
            file, [] { return std::time(nullptr); },
            [] {
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            },
            BackendStore::Damage::Refuse);
    } catch (const Platform::DatabaseError& error) {
        // Every player's account is in it: an empty store in its place would turn them all away, and take in what they
        // play next, apart from it.
        if (!error.IsDamage) throw;
        throw std::runtime_error(
            fmt::format("{}\n{} is damaged, and the server doesn't start on it. It is left as it "
                        "is: put back a copy of it from before the damage, or move it away to "
                        "start with no accounts.",
                        error.what(), file.string()));
    }

    const ConnectionLoop::Limits limits{.BodyBytes = Protocol::MaxRequestBytes};
    auto http = std::make_unique<RoutingServer>();
    http->set_payload_max_length(limits.BodyBytes)
        .set_keep_alive_timeout(limits.IdleSeconds)
        .set_keep_alive_max_count(limits.RequestsEach);
    // Without the default's port sharing, a second server on the same port is told so.
    http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http->Get(R"(/meta/Plomwick\.php)", [balance](const httplib::Request&, httplib::Response& response) {
        Send({200, *balance}, response);
    });
    // The body is read here, as the library's limit doesn't cover one that is chunked or compressed.
    http->Post(Protocol::PathPrefix + std::string(R"((\w{1,40}))"), [this](const httplib::Request& request,
                                                                           httplib::Response& response,
                                                                           const httplib::ContentReader& read) {
        std::string body;
        const bool whole = !request.is_multipart_form_data() && read([&body](const char* data, std::size_t size) {
            body.append(data, size);
            return body.size() <= Protocol::MaxRequestBytes;
        });
        Send(whole ? mStore->Handle(request.matches[1], request.get_header_value(Protocol::TicketHeader), body)
                   : Protocol::Refusal(Platform::BackendError::InvalidParams, "the request is too large or incomplete"),
             response);
    });
    http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // Answers are sent whole: the library would build one in memory again for each of thousands of ranges.
        const_cast<httplib::Request&>(request).ranges.clear();
        static const std::regex operation(Protocol::PathPrefix + std::string(R"(\w{1,40})"));
        if (request.method == "GET" || (request.method == "POST" && std::regex_match(request.path, operation)))
            return httplib::Server::HandlerResponse::Unhandled;
        Send(Protocol::Refusal(Platform::BackendError::InvalidParams, "no such operation"), response);
        return httplib::Server::HandlerResponse::Handled;
    });

    mPort = port == 0 ? http->bind_to_any_port(host) : http->bind_to_port(host, port) ? port : -1;
    if (mPort < 0) throw std::runtime_error(fmt::format("Can't listen on {}:{}", host, port));
    mConnections = std::make_unique<ConnectionLoop>(
        http->TakeListener(), limits,
        [routes = http.get()](httplib::Stream& stream, bool last) { return routes->Answer(stream, last); });
    mHttp = std::move(http);
}

BackendServer::~BackendServer() = default;

}  // namespace Services
