#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "services/backend/ConnectionLoop.h"

using Services::ConnectionLoop;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t BigAnswerBytes = 32 << 20;

// Answers each request with the bytes it was handed; /big with a great many, and /count with their count.
bool Echo(httplib::Stream& stream, bool last) {
    std::string request;
    char bytes[4096];
    for (ssize_t count = 0; (count = stream.read(bytes, sizeof bytes)) > 0;) request.append(bytes, count);
    const std::string body = request.starts_with("GET /big")      ? std::string(BigAnswerBytes, 'x')
                             : request.starts_with("POST /count") ? std::to_string(request.size())
                                                                  : request;
    const std::string head = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", body.size());
    stream.write(head.data(), head.size());
    stream.write(body.data(), body.size());
    return !last;
}

std::vector<std::string> Pieces(std::string_view bytes, std::size_t size) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < bytes.size(); at += size) pieces.emplace_back(bytes.substr(at, size));
    return pieces;
}

std::string Echoed(std::string_view request) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", request.size(), request);
}

class Served {
public:
    explicit Served(const ConnectionLoop::Limits& limits) {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 64);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        Port = ntohs(address.sin_port);
        mLoop.emplace(listener, limits, Echo);
    }
    int Port = 0;

private:
    std::optional<ConnectionLoop> mLoop;
};

// A connection from one of this machine's addresses.
class Client {
public:
    Client(int port, const std::string& from = "127.0.0.1") : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{AF_INET, 0, {}}, server{AF_INET, htons(static_cast<std::uint16_t>(port)), {}};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        bind(mSocket, reinterpret_cast<sockaddr*>(&source), sizeof source);
        EXPECT_EQ(connect(mSocket, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
    }
    ~Client() { close(mSocket); }

    void Send(std::string_view bytes) { send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void StopSending() { shutdown(mSocket, SHUT_WR); }
    // What arrives within the time, or until `enough` bytes have; Closed tells whether the server hung up.
    std::string Receive(std::chrono::milliseconds within, std::size_t enough = SIZE_MAX) {
        std::string received;
        const auto end = std::chrono::steady_clock::now() + within;
        while (received.size() < enough) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd wait{mSocket, POLLIN, 0};
            if (poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) break;
            char bytes[4096];
            const ssize_t count = recv(mSocket, bytes, std::min(sizeof bytes, enough - received.size()), 0);
            if (count <= 0) {
                Closed = true;
                break;
            }
            received.append(bytes, count);
        }
        return received;
    }
    bool Closed = false;

private:
    int mSocket;
};

TEST(ConnectionLoop, HandsOverEachRequestWholeHoweverItArrives) {
    const Served served({.HeaderBytes = 100, .BodyBytes = 1000});
    const std::string get = "GET /a HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string post = "POST /b HTTP/1.1\r\ncontent-length:  5\r\n\r\nhello";
    const std::string chunked =
        "POST /c HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\nT: 1\r\n\r\n";
    const std::string large = "POST /d HTTP/1.1\r\nContent-Length: 1001\r\n\r\n";
    const struct {
        std::vector<std::string> Pieces;
        std::string Answers;
        bool Closes;
    } cases[] = {
        {{get + post + chunked}, Echoed(get) + Echoed(post) + Echoed(chunked), false},
        {{"GE", "T /a HTTP/1.1\r\nHo", "st: x\r\n\r", "\n" + post.substr(0, 45), post.substr(45)},
         Echoed(get) + Echoed(post),
         false},
        // Too large for the limit: what came so far is answered, and the connection closes.
        {{large + "x", get}, Echoed(large), true},
        {{"POST /e HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + get},
         Echoed("POST /e HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + get),
         true},
        {{"GET /f HTTP/1.1\r\n" + std::string(150, 'h')}, Echoed("GET /f HTTP/1.1\r\n" + std::string(150, 'h')), true},
        {Pieces(chunked + get, 5), Echoed(chunked) + Echoed(get), false},
    };
    for (const auto& [pieces, answers, closes] : cases) {
        Client client(served.Port);
        for (const std::string& piece : pieces) {
            client.Send(piece);
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(client.Receive(2s, answers.size()), answers) << pieces[0].substr(0, 40);
        EXPECT_EQ(client.Receive(closes ? 2s : 100ms), "");
        EXPECT_EQ(client.Closed, closes) << pieces[0].substr(0, 40);
    }
}

TEST(ConnectionLoop, TellsAClientThatWaitsToGoOnAndAnswersWhatItHasWhenItStops) {
    const Served served({.BodyBytes = 1000});
    const std::string head = "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n";
    Client waiting(served.Port);
    waiting.Send(head);
    EXPECT_EQ(waiting.Receive(2s, 25), "HTTP/1.1 100 Continue\r\n\r\n");
    waiting.Send("{}");
    // The worker's own word to go on isn't passed on a second time.
    EXPECT_EQ(waiting.Receive(2s, Echoed(head + "{}").size()), Echoed(head + "{}"));

    Client stopping(served.Port);
    const std::string cut = "POST /b HTTP/1.1\r\nContent-Length: 9\r\n\r\n{}";
    stopping.Send(cut);
    std::this_thread::sleep_for(50ms);
    stopping.StopSending();
    EXPECT_EQ(stopping.Receive(2s), Echoed(cut));
    EXPECT_TRUE(stopping.Closed);
}

// One worker is enough for a player beside a client that drips its request, one that says nothing and one that
// doesn't take its answer; each of those is cut off in its own time.
TEST(ConnectionLoop, HoldsNoWorkerForASlowClientAndCutsItOffInTime) {
    const Served served({.IdleSeconds = 1, .RequestSeconds = 2, .AnswerSeconds = 3, .Workers = 1});
    const std::string get = "GET /a HTTP/1.1\r\n\r\n";
    Client silent(served.Port), dripping(served.Port), stuck(served.Port);
    stuck.Send("GET /big HTTP/1.1\r\n\r\n");
    const auto start = std::chrono::steady_clock::now();
    std::optional<double> silentCut, drippingCut;
    for (std::size_t sent = 0; std::chrono::steady_clock::now() - start < 3500ms; ++sent) {
        dripping.Send(get.substr(sent % 2, 1));
        Client player(served.Port);
        player.Send(get);
        EXPECT_EQ(player.Receive(500ms, Echoed(get).size()), Echoed(get));
        const std::chrono::duration<double> now = std::chrono::steady_clock::now() - start;
        for (auto [client, cut] : {std::pair{&silent, &silentCut}, {&dripping, &drippingCut}})
            if (!*cut && (client->Receive(0ms), client->Closed)) *cut = now.count();
        std::this_thread::sleep_for(200ms);
    }
    // Not before its time, and not put off by each byte.
    EXPECT_GT(silentCut.value_or(0), 0.9);
    EXPECT_LT(silentCut.value_or(99), 1.9);
    EXPECT_GT(drippingCut.value_or(0), 1.9);
    EXPECT_LT(drippingCut.value_or(99), 2.9);
    EXPECT_LT(stuck.Receive(2s).size(), BigAnswerBytes);
    EXPECT_TRUE(stuck.Closed);
}

// Of its own address, which may have only so many, it takes a waiting one's place; when all places are taken, the
// place of the quietest of the address that has most, even one that has begun a request.
TEST(ConnectionLoop, ANewcomerTakesTheQuietestPlaceOrIsRefused) {
    const Served served({.Connections = 5, .ConnectionsEach = 3});
    const std::string get = "GET /a HTTP/1.1\r\n\r\n";
    const auto answered = [&](Client& client) {
        client.Send(get);
        return client.Receive(1s, Echoed(get).size()) == Echoed(get);
    };
    std::vector<std::unique_ptr<Client>> first;
    for (int count = 0; count < 4; ++count) {
        first.push_back(std::make_unique<Client>(served.Port, "127.0.0.2"));
        std::this_thread::sleep_for(20ms);
    }
    // The fourth from that address took the first one's place.
    first[0]->Receive(500ms);
    EXPECT_TRUE(first[0]->Closed);
    for (int index = 1; index < 4; ++index) first[index]->Send("GET /b HT");
    std::this_thread::sleep_for(50ms);
    Client refused(served.Port, "127.0.0.2");
    refused.Receive(500ms);
    EXPECT_TRUE(refused.Closed);

    // Two more from elsewhere fill all five places; a sixth takes the place of the first that began a request.
    Client older(served.Port, "127.0.0.3"), newer(served.Port, "127.0.0.3");
    std::this_thread::sleep_for(20ms);
    Client sixth(served.Port, "127.0.0.4");
    first[1]->Receive(500ms);
    EXPECT_TRUE(first[1]->Closed);
    EXPECT_TRUE(answered(sixth));
    EXPECT_TRUE(answered(older));
    EXPECT_TRUE(answered(newer));
    // An address that has as many as any other makes no room for itself.
    Client third(served.Port, "127.0.0.3");
    third.Receive(500ms);
    EXPECT_TRUE(third.Closed);
    for (int index = 2; index < 4; ++index) {
        first[index]->Send("TP/1.1\r\n\r\n");
        EXPECT_FALSE(first[index]->Receive(1s, 40).empty());
    }
}

// Every byte held is given back: after many requests, one nearly as large as all that may be held still passes.
TEST(ConnectionLoop, HoldsNoMoreThanItsBudgetAndGivesEveryByteBack) {
    const Served served({.BodyBytes = 200'000, .BufferedBytes = 120'000});
    const std::string get = "GET /a HTTP/1.1\r\n\r\n";
    for (int round = 0; round < 30; ++round) {
        Client kept(served.Port), cut(served.Port), gone(served.Port);
        kept.Send(get + get);
        cut.Send("POST /b HTTP/1.1\r\nContent-Length: 300000\r\n\r\nabc");
        gone.Send("POST /c HTTP/1.1\r\nContent-Length: 10\r\n\r\nab");
        gone.StopSending();
        EXPECT_EQ(kept.Receive(1s, Echoed(get).size() * 2), Echoed(get) + Echoed(get));
        cut.Receive(1s);
        gone.Receive(1s);
        EXPECT_TRUE(cut.Closed && gone.Closed);
    }
    // Of that many bytes in all, with a head of 48.
    const auto post = [](std::size_t bytes) {
        return fmt::format("POST /count HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", bytes - 48,
                           std::string(bytes - 48, 'p'));
    };
    Client fits(served.Port), beyond(served.Port);
    fits.Send(post(119'950));
    EXPECT_TRUE(fits.Receive(2s).ends_with("\r\n\r\n119950"));
    beyond.Send(post(130'000));
    EXPECT_EQ(beyond.Receive(2s), "");
    EXPECT_TRUE(beyond.Closed);
}

}  // namespace
