#include "services/backend/ConnectionLoop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <list>
#include <mutex>
#include <unordered_map>

namespace Services {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
// Kept for the loop itself, the database and the log.
constexpr std::size_t SpareFiles = 64;
constexpr int TickMilliseconds = 250;
constexpr std::size_t ReadBytes = 64 << 10, AcceptsEachTurn = 512, EventsEachTurn = 256;
// A chunked body carries its chunk sizes besides.
constexpr std::size_t ChunkedSlack = 2;

bool SameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

void ReadAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET6) {
        const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof text);
        port = ntohs(in.sin6_port);
    } else if (address.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    }
    ip = text;
}

// Where the first request in the bytes ends. One that is too large, or malformed in its framing, is cut where it
// stands: the answer to what came so far is the last on its connection.
struct Frame {
    std::size_t Length = 0;
    bool Whole = false;
    bool Cut = false;
    bool WaitsToContinue = false;
};

Frame Cut(std::size_t length) {
    return {.Length = length, .Whole = true, .Cut = true};
}

Frame ChunkedFrame(std::string_view in, std::size_t start, std::size_t most) {
    std::size_t at = start;
    const auto line = [&]() -> std::optional<std::string_view> {
        const std::size_t end = in.find('\n', at);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = in.substr(at, end + 1 - at);
        at = end + 1;
        return text;
    };
    while (true) {
        if (at - start > most) return Cut(in.size());
        const auto size = line();
        if (!size) return {};
        std::size_t length = 0;
        const auto [last, fault] = std::from_chars(size->data(), size->data() + size->size(), length, 16);
        if (fault != std::errc{} || length > most) return Cut(in.size());
        if (length == 0) break;
        if (in.size() < at + length) return at + length - start > most ? Cut(in.size()) : Frame{};
        at += length;
        const auto after = line();
        if (!after) return {};
        if (*after != "\r\n") return Cut(in.size());
    }
    while (const auto trailer = line())
        if (*trailer == "\r\n") return {.Length = at, .Whole = true};
    return {};
}

Frame FrameOf(std::string_view in, const ConnectionLoop::Limits& limits) {
    const std::size_t headerEnd = in.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos) return in.size() > limits.HeaderBytes ? Cut(in.size()) : Frame{};
    if (headerEnd > limits.HeaderBytes) return Cut(in.size());
    const std::size_t start = headerEnd + 4;
    std::optional<std::string_view> length, encoding, expect;
    for (std::size_t at = in.find("\r\n") + 2; at < headerEnd;) {
        const std::size_t end = in.find("\r\n", at);
        const std::string_view line = in.substr(at, end - at);
        at = end + 2;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon), value = Trimmed(line.substr(colon + 1));
        const std::pair<std::string_view, std::optional<std::string_view>*> wanted[] = {
            {"Content-Length", &length}, {"Transfer-Encoding", &encoding}, {"Expect", &expect}};
        for (const auto& [word, seen] : wanted)
            if (!*seen && SameWord(name, word)) *seen = value;
    }
    Frame frame;
    if (encoding && SameWord(*encoding, "chunked")) {
        frame = ChunkedFrame(in, start, limits.BodyBytes * ChunkedSlack);
    } else if (length) {
        // Read as the library does, so that both agree where the body ends.
        const std::uint64_t bytes = std::strtoull(std::string(*length).c_str(), nullptr, 10);
        if (bytes > limits.BodyBytes) return Cut(start);
        frame = in.size() - start >= bytes ? Frame{.Length = start + bytes, .Whole = true} : Frame{};
    } else {
        return {.Length = start, .Whole = true};
    }
    frame.WaitsToContinue = !frame.Whole && expect && SameWord(*expect, "100-continue");
    return frame;
}

// One request, read whole, and its answer as it is written.
class HeldStream final : public httplib::Stream {
public:
    HeldStream(std::string_view request, std::string& answer, int socket, const std::string& address, int port,
               bool continued)
        : mRequest(request), mAnswer(answer), mSocket(socket), mAddress(address), mPort(port), mContinued(continued) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t count = std::min(size, mRequest.size());
        std::copy_n(mRequest.data(), count, bytes);
        mRequest.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        // The client was told to go on with its body already.
        if (mContinued && std::string_view(bytes, size) == Continue) {
            mContinued = false;
            return static_cast<ssize_t>(size);
        }
        mAnswer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = mAddress;
        port = mPort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size) == 0) ReadAddress(address, ip, port);
    }
    socket_t socket() const override { return mSocket; }

private:
    std::string_view mRequest;
    std::string& mAnswer;
    int mSocket;
    const std::string& mAddress;
    int mPort;
    bool mContinued;
};

}  // namespace

class ConnectionLoop::Loop {
public:
    Loop(int listener, const Limits& limits, Answer answer)
        : mLimits(limits),
          mAnswer(std::move(answer)),
          mListener(listener),
          mPoll(epoll_create1(EPOLL_CLOEXEC)),
          mWake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          mSpare(open("/dev/null", O_RDONLY | O_CLOEXEC)),
          mWorkers(limits.Workers) {
        rlimit files{};
        if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
            mLimits.Connections =
                std::min<std::size_t>(mLimits.Connections, files.rlim_cur > SpareFiles * 2 ? files.rlim_cur - SpareFiles
                                                                                           : files.rlim_cur / 2);
        fcntl(mListener, F_SETFL, fcntl(mListener, F_GETFL) | O_NONBLOCK);
        Watch(mListener, EPOLLIN, EPOLL_CTL_ADD);
        Watch(mWake, EPOLLIN, EPOLL_CTL_ADD);
        mThread = std::thread([this] { Run(); });
    }

    ~Loop() {
        mStopping = true;
        Wake();
        mThread.join();
        mWorkers.shutdown();
        for (const auto& [socket, connection] : mConnections) ::close(socket);
        for (const int file : {mListener, mPoll, mWake, mSpare}) ::close(file);
    }

private:
    enum class Stage { Waiting, Reading, Answering, Writing };

    struct Connection {
        int Socket = -1;
        std::string Address;
        int Port = 0;
        Stage At = Stage::Waiting;
        Clock::time_point Deadline;
        std::string In, Out;
        std::size_t Sent = 0, Served = 0, Held = 0;
        std::uint32_t Watched = 0;
        bool PeerDone = false, CloseAfter = false, Continued = false, Gone = false;
        std::list<Connection*>::iterator InWaiting, InAddressWaiting;
    };
    struct Address {
        std::size_t Open = 0;
        std::list<Connection*> Waiting;
    };
    struct Answered {
        int Socket;
        std::string Out;
        bool Keep;
    };

    void Watch(int socket, std::uint32_t events, int how) {
        epoll_event event{.events = events, .data = {.fd = socket}};
        epoll_ctl(mPoll, how, socket, &event);
    }
    void WatchFor(Connection& connection, std::uint32_t events) {
        if (connection.Watched == events) return;
        connection.Watched = events;
        Watch(connection.Socket, events, EPOLL_CTL_MOD);
    }
    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(mWake, &one, sizeof one);
    }

    void Run() {
        std::vector<epoll_event> events(EventsEachTurn);
        auto nextTick = Clock::now();
        while (!mStopping) {
            const int count = epoll_wait(mPoll, events.data(), static_cast<int>(events.size()), TickMilliseconds);
            for (int index = 0; index < count; ++index) {
                const int socket = events[index].data.fd;
                if (socket == mListener)
                    AcceptAll();
                else if (socket == mWake)
                    TakeAnswers();
                else if (const auto found = mConnections.find(socket); found != mConnections.end())
                    Serve(*found->second, events[index].events);
            }
            if (Clock::now() >= nextTick) {
                CloseOverdue();
                nextTick = Clock::now() + std::chrono::milliseconds(TickMilliseconds);
            }
        }
    }

    void AcceptAll() {
        for (std::size_t turn = 0; turn < AcceptsEachTurn; ++turn) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int socket =
                accept4(mListener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // Out of files: refuse the one waiting with the spare, rather than wake for it again and again.
                if ((errno == EMFILE || errno == ENFILE) && mSpare >= 0) {
                    ::close(mSpare);
                    ::close(accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC));
                    mSpare = open("/dev/null", O_RDONLY | O_CLOEXEC);
                    continue;
                }
                return;
            }
            auto connection = std::make_unique<Connection>();
            connection->Socket = socket;
            ReadAddress(peer, connection->Address, connection->Port);
            // A newcomer takes the place of the connection that has waited longest, of its address or of all.
            const bool room = (mAddresses[connection->Address].Open < mLimits.ConnectionsEach ||
                               CloseOldestOf(mAddresses[connection->Address].Waiting)) &&
                              (mConnections.size() < mLimits.Connections || CloseOldestOf(mWaiting));
            Address& address = mAddresses[connection->Address];
            if (!room) {
                if (address.Open == 0) mAddresses.erase(connection->Address);
                ::close(socket);
                continue;
            }
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            ++address.Open;
            connection->Watched = EPOLLIN;
            Watch(socket, EPOLLIN, EPOLL_CTL_ADD);
            Connection& added = *mConnections.emplace(socket, std::move(connection)).first->second;
            StartWaiting(added);
            // A client usually sends its request as soon as it is connected.
            ReadFrom(added);
        }
    }

    bool CloseOldestOf(const std::list<Connection*>& waiting) {
        if (waiting.empty()) return false;
        Close(*waiting.front());
        return true;
    }

    void StartWaiting(Connection& connection) {
        connection.At = Stage::Waiting;
        connection.Deadline = Clock::now() + std::chrono::seconds(mLimits.IdleSeconds);
        connection.InWaiting = mWaiting.insert(mWaiting.end(), &connection);
        auto& waiting = mAddresses[connection.Address].Waiting;
        connection.InAddressWaiting = waiting.insert(waiting.end(), &connection);
    }
    void StopWaiting(Connection& connection) {
        mWaiting.erase(connection.InWaiting);
        mAddresses[connection.Address].Waiting.erase(connection.InAddressWaiting);
    }

    void Serve(Connection& connection, std::uint32_t events) {
        if (connection.At == Stage::Answering) {
            // Gone while a worker answers: closed once it is done.
            connection.Gone = true;
            connection.Watched = 0;
            Watch(connection.Socket, 0, EPOLL_CTL_DEL);
        } else if (connection.At == Stage::Writing) {
            if (events & (EPOLLERR | EPOLLHUP)) return Close(connection);
            SendAnswer(connection);
        } else {
            ReadFrom(connection);
        }
    }

    void ReadFrom(Connection& connection) {
        char bytes[ReadBytes];
        const ssize_t count = recv(connection.Socket, bytes, sizeof bytes, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count < 0) return Close(connection);
        if (count == 0) {
            connection.PeerDone = true;
        } else {
            if (mBuffered + count > mLimits.BufferedBytes) return Close(connection);
            mBuffered += count;
            connection.In.append(bytes, count);
        }
        TakeRequest(connection);
    }

    // Hands the next request over to a worker once it is whole.
    void TakeRequest(Connection& connection) {
        if (connection.In.empty()) {
            if (connection.PeerDone) return Close(connection);
            if (connection.At != Stage::Waiting) StartWaiting(connection);
            return WatchFor(connection, EPOLLIN);
        }
        if (connection.At != Stage::Reading) {
            if (connection.At == Stage::Waiting) StopWaiting(connection);
            connection.At = Stage::Reading;
            connection.Deadline = Clock::now() + std::chrono::seconds(mLimits.RequestSeconds);
        }
        Frame frame = FrameOf(connection.In, mLimits);
        if (!frame.Whole && connection.PeerDone) frame = Cut(connection.In.size());
        if (!frame.Whole) {
            if (frame.WaitsToContinue && !connection.Continued) {
                connection.Continued = true;
                if (send(connection.Socket, Continue.data(), Continue.size(), MSG_NOSIGNAL) !=
                    static_cast<ssize_t>(Continue.size()))
                    return Close(connection);
            }
            return WatchFor(connection, EPOLLIN);
        }
        connection.At = Stage::Answering;
        connection.CloseAfter = frame.Cut;
        connection.Held = frame.Length;
        WatchFor(connection, 0);
        auto request = std::make_shared<std::string>(connection.In.substr(0, frame.Length));
        connection.In.erase(0, frame.Length);
        const bool last = frame.Cut || connection.Served + 1 >= mLimits.RequestsEach;
        mWorkers.enqueue([this, request, last, socket = connection.Socket, address = connection.Address,
                          port = connection.Port, continued = std::exchange(connection.Continued, false)] {
            std::string out;
            HeldStream stream(*request, out, socket, address, port, continued);
            const bool keep = mAnswer(stream, last) && !last;
            // Most answers fit in the socket's buffer at once; the loop writes the rest.
            const ssize_t sent = send(socket, out.data(), out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            out.erase(0, sent > 0 ? sent : 0);
            const std::scoped_lock lock(mAnsweredMutex);
            mAnswered.push_back({socket, std::move(out), keep});
            Wake();
        });
    }

    void TakeAnswers() {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(mWake, &count, sizeof count);
        std::vector<Answered> answered;
        {
            const std::scoped_lock lock(mAnsweredMutex);
            answered.swap(mAnswered);
        }
        for (Answered& answer : answered) {
            Connection& connection = *mConnections.at(answer.Socket);
            mBuffered -= connection.Held;
            connection.Held = 0;
            ++connection.Served;
            connection.CloseAfter = connection.CloseAfter || !answer.Keep;
            if (connection.Gone || mBuffered + answer.Out.size() > mLimits.BufferedBytes) {
                Close(connection);
                continue;
            }
            mBuffered += answer.Out.size();
            connection.Out = std::move(answer.Out);
            connection.Sent = 0;
            connection.At = Stage::Writing;
            connection.Deadline = Clock::now() + std::chrono::seconds(mLimits.AnswerSeconds);
            SendAnswer(connection);
        }
    }

    void SendAnswer(Connection& connection) {
        while (connection.Sent < connection.Out.size()) {
            const ssize_t sent = send(connection.Socket, connection.Out.data() + connection.Sent,
                                      connection.Out.size() - connection.Sent, MSG_NOSIGNAL);
            if (sent < 0 && (errno == EAGAIN || errno == EINTR)) return WatchFor(connection, EPOLLOUT);
            if (sent < 0) return Close(connection);
            connection.Sent += sent;
        }
        mBuffered -= connection.Out.size();
        connection.Out = {};
        if (connection.CloseAfter) return Close(connection);
        TakeRequest(connection);
    }

    void CloseOverdue() {
        const auto now = Clock::now();
        std::vector<Connection*> overdue;
        for (const auto& [socket, connection] : mConnections)
            if (connection->At != Stage::Answering && connection->Deadline < now) overdue.push_back(connection.get());
        for (Connection* connection : overdue) Close(*connection);
    }

    void Close(Connection& connection) {
        if (connection.At == Stage::Waiting) StopWaiting(connection);
        mBuffered -= connection.In.size() + connection.Out.size() + connection.Held;
        const auto address = mAddresses.find(connection.Address);
        if (--address->second.Open == 0) mAddresses.erase(address);
        const int socket = connection.Socket;
        ::close(socket);
        mConnections.erase(socket);
    }

    Limits mLimits;
    Answer mAnswer;
    int mListener, mPoll, mWake, mSpare;
    std::unordered_map<int, std::unique_ptr<Connection>> mConnections;
    std::unordered_map<std::string, Address> mAddresses;
    std::list<Connection*> mWaiting;  // the longest waiting first
    std::size_t mBuffered = 0;
    std::mutex mAnsweredMutex;
    std::vector<Answered> mAnswered;
    std::atomic<bool> mStopping = false;
    httplib::ThreadPool mWorkers;
    std::thread mThread;
};

ConnectionLoop::ConnectionLoop(int listener, const Limits& limits, Answer answer)
    : mLoop(std::make_unique<Loop>(listener, limits, std::move(answer))) {}

ConnectionLoop::~ConnectionLoop() = default;

}  // namespace Services
