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
#include <set>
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

// Finds the frame of a connection's next request as its bytes arrive. Each read goes on where the last one stopped, so
// a request sent a byte at a time is still scanned only once.
Frame Cut(std::size_t length) {
    return {.Length = length, .Whole = true, .Cut = true};
}

class Framer {
public:
    // `in` holds the bytes seen before, and more after them.
    Frame Read(std::string_view in, const ConnectionLoop::Limits& limits) {
        if (mDone.Whole) return mDone;
        if (mPart == Part::Header) {
            const std::size_t headerEnd = in.find("\r\n\r\n", mScanned > 3 ? mScanned - 3 : 0);
            if (headerEnd == std::string_view::npos) {
                mScanned = in.size();
                return in.size() > limits.HeaderBytes ? CutAt(in.size()) : Frame{};
            }
            if (headerEnd > limits.HeaderBytes) return CutAt(in.size());
            ReadHeader(in, headerEnd, limits);
            if (mDone.Whole) return mDone;
        }
        const std::size_t most = limits.BodyBytes * ChunkedSlack;
        while (true) {
            if (mPart == Part::Sized || mPart == Part::ChunkData) {
                if (mEnd - mBodyStart > most) return CutAt(in.size());
                if (in.size() < mEnd) return Waiting();
                if (mPart == Part::Sized) return mDone = {.Length = mEnd, .Whole = true};
                // The chunk's data is here, unread: next comes the line that ends it.
                mAt = mScanned = mEnd;
                mPart = Part::ChunkEnd;
                continue;
            }
            if (mAt - mBodyStart > most) return CutAt(in.size());
            const std::size_t end = in.find('\n', std::max(mAt, mScanned));
            if (end == std::string_view::npos) {
                mScanned = in.size();
                // A line that never ends is as much too long as one that does.
                return in.size() - mBodyStart > most ? CutAt(in.size()) : Waiting();
            }
            const std::string_view line = in.substr(mAt, end + 1 - mAt);
            mAt = end + 1;
            if (mPart == Part::ChunkSize) {
                std::size_t length = 0;
                const auto [last, fault] = std::from_chars(line.data(), line.data() + line.size(), length, 16);
                if (fault != std::errc{} || length > most) return CutAt(in.size());
                mPart = length == 0 ? Part::Trailer : Part::ChunkData;
                mEnd = mAt + length;
            } else if (mPart == Part::ChunkEnd) {
                if (line != "\r\n") return CutAt(in.size());
                mPart = Part::ChunkSize;
            } else if (line == "\r\n") {
                return mDone = {.Length = mAt, .Whole = true};
            }
        }
    }

private:
    enum class Part { Header, Sized, ChunkSize, ChunkData, ChunkEnd, Trailer };

    Frame CutAt(std::size_t length) { return mDone = Cut(length); }
    Frame Waiting() const { return {.WaitsToContinue = mExpectsContinue}; }

    void ReadHeader(std::string_view in, std::size_t headerEnd, const ConnectionLoop::Limits& limits) {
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
        mBodyStart = mAt = mScanned = start;
        mExpectsContinue = expect && SameWord(*expect, "100-continue");
        if (encoding && SameWord(*encoding, "chunked")) {
            mPart = Part::ChunkSize;
        } else if (length) {
            // Read as the library does, so that both agree where the body ends.
            const std::uint64_t bytes = std::strtoull(std::string(*length).c_str(), nullptr, 10);
            if (bytes > limits.BodyBytes) {
                CutAt(start);
                return;
            }
            mPart = Part::Sized;
            mEnd = start + bytes;
        } else {
            mDone = {.Length = start, .Whole = true};
        }
    }

    Part mPart = Part::Header;
    // Bytes before mScanned hold no line's end; mAt is where the next line begins.
    std::size_t mScanned = 0, mAt = 0, mBodyStart = 0, mEnd = 0;
    bool mExpectsContinue = false;
    Frame mDone;
};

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
    // Queued: read whole, and waiting for a worker, or its address's turn at one.
    enum class Stage { Waiting, Reading, Queued, Answering, Writing };
    struct Address;

    struct Connection {
        int Socket = -1;
        // Told apart from an earlier connection that had the same socket number.
        std::uint32_t Serial = 0;
        Address* From = nullptr;
        int Port = 0;
        Stage At = Stage::Waiting;
        Clock::time_point Deadline;
        std::string In, Out;
        Framer Framing;
        std::size_t Sent = 0, Served = 0, Held = 0;
        std::uint32_t Watched = 0;
        bool PeerDone = false, CloseAfter = false, Continued = false, Gone = false, Listening = false;
        std::list<Connection*>::iterator InQuiet, InQueue;
        Frame Ready;
    };
    struct Address {
        std::string Name;
        std::size_t Open = 0, Held = 0, Answering = 0;
        // Those waiting for a request or reading one, the one heard from longest ago first.
        std::list<Connection*> Quiet;
        std::list<Connection*> Queue;
        // Those of the loop it is in while a request of its queue may go to a worker.
        std::list<Address*>* Turns = nullptr;
        std::list<Address*>::iterator Turn;
    };
    struct Answered {
        int Socket;
        std::string Out;
        bool Keep;
    };

    void Watch(int socket, std::uint32_t events, int how, std::uint32_t serial = 0) {
        epoll_event event{.events = events,
                          .data = {.u64 = std::uint64_t{serial} << 32 | static_cast<std::uint32_t>(socket)}};
        epoll_ctl(mPoll, how, socket, &event);
    }
    void WatchFor(Connection& connection, std::uint32_t events) {
        if (connection.Watched == events) return;
        connection.Watched = events;
        Watch(connection.Socket, events, EPOLL_CTL_MOD, connection.Serial);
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
                const std::uint64_t key = events[index].data.u64;
                const int socket = static_cast<int>(key & 0xffff'ffff);
                if (socket == mListener) {
                    AcceptAll();
                } else if (socket == mWake) {
                    TakeAnswers();
                } else if (const auto found = mConnections.find(socket);
                           // A connection closed earlier in this turn may have left its number to a newcomer.
                           found != mConnections.end() && found->second->Serial == key >> 32) {
                    Serve(*found->second, events[index].events);
                }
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
            connection->Serial = ++mSerials;
            std::string name;
            ReadAddress(peer, name, connection->Port);
            auto [found, added] = mAddresses.try_emplace(name);
            Address& address = found->second;
            if (added) address.Name = std::move(name);
            if (!MakeRoomFor(address)) {
                if (address.Open == 0) mAddresses.erase(found);
                ::close(socket);
                continue;
            }
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            connection->From = &address;
            Count(address, 1);
            connection->Watched = EPOLLIN;
            Watch(socket, EPOLLIN, EPOLL_CTL_ADD, connection->Serial);
            Connection& accepted = *mConnections.emplace(socket, std::move(connection)).first->second;
            StartWaiting(accepted);
            // A client usually sends its request as soon as it is connected.
            ReadFrom(accepted);
        }
    }

    // A newcomer takes the place of one that has been quiet longest: of its own address, when that has all it may
    // have, one waiting for a request; when all places are taken, one of the address that has most, even if it has
    // begun a request, as a client that trickles its requests could otherwise hold its places for ever. Failing that,
    // its request that came last of those waiting for a worker gives way, as slow requests could hold them as long.
    bool MakeRoomFor(Address& address) {
        if (address.Open >= mLimits.ConnectionsEach) return CloseQuietestOf(address, Stage::Waiting);
        if (mConnections.size() < mLimits.Connections) return true;
        for (auto most = mByOpen.rbegin(); most != mByOpen.rend() && most->first > address.Open; ++most) {
            if (CloseQuietestOf(*most->second, Stage::Reading)) return true;
            if (!most->second->Queue.empty()) {
                Close(*most->second->Queue.back());
                return true;
            }
        }
        return false;
    }
    // Of those at the stage or before it.
    bool CloseQuietestOf(Address& address, Stage stage) {
        const auto quietest = std::ranges::find_if(
            address.Quiet, [stage](const Connection* connection) { return connection->At <= stage; });
        if (quietest == address.Quiet.end()) return false;
        Close(**quietest);
        return true;
    }

    void Count(Address& address, int change) {
        if (address.Open > 0) mByOpen.erase({address.Open, &address});
        address.Open += change;
        if (address.Open > 0) mByOpen.insert({address.Open, &address});
    }

    // Whether the bytes may be held for the connection, besides those held already. Each address has its share, and
    // may go beyond it only with bytes for one connection that it holds nothing besides. When all is held, as a few
    // addresses with their full shares may, the one that holds most gives way to one that would hold less.
    bool Hold(Connection& connection, std::size_t bytes) {
        Address& address = *connection.From;
        if (address.Held > 0 && address.Held + bytes > mLimits.BufferedBytesEach) return false;
        while (mBuffered + bytes > mLimits.BufferedBytes)
            if (!CloseLargestOfMostHeldBeyond(address.Held + bytes)) return false;
        mBuffered += bytes;
        address.Held += bytes;
        return true;
    }
    // Of the address that holds most, if that is more than `bytes`, the connection that holds most and isn't at a
    // worker. Seldom needed, so the connections are looked through.
    bool CloseLargestOfMostHeldBeyond(std::size_t bytes) {
        const Address* most = nullptr;
        for (const auto& [name, address] : mAddresses)
            if (address.Held > (most ? most->Held : bytes)) most = &address;
        if (!most) return false;
        const auto held = [](const Connection& connection) { return connection.In.size() + connection.Out.size(); };
        Connection* largest = nullptr;
        for (const auto& [socket, connection] : mConnections)
            if (connection->From == most && connection->At != Stage::Answering &&
                held(*connection) > (largest ? held(*largest) : 0))
                largest = connection.get();
        if (!largest) return false;
        Close(*largest);
        return true;
    }
    void Release(Connection& connection, std::size_t bytes) {
        mBuffered -= bytes;
        connection.From->Held -= bytes;
    }

    void Listen(Connection& connection) {
        if (connection.Listening) return;
        connection.Listening = true;
        auto& quiet = connection.From->Quiet;
        connection.InQuiet = quiet.insert(quiet.end(), &connection);
    }
    void StopListening(Connection& connection) {
        if (!connection.Listening) return;
        connection.Listening = false;
        connection.From->Quiet.erase(connection.InQuiet);
    }

    void StartWaiting(Connection& connection) {
        connection.At = Stage::Waiting;
        connection.Deadline = Clock::now() + std::chrono::seconds(mLimits.IdleSeconds);
        Listen(connection);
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
        } else if (connection.At == Stage::Queued) {
            // Nothing is asked of it but its end.
            Close(connection);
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
            if (!Hold(connection, count)) return Close(connection);
            connection.In.append(bytes, count);
            auto& quiet = connection.From->Quiet;
            if (connection.Listening) quiet.splice(quiet.end(), quiet, connection.InQuiet);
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
            connection.At = Stage::Reading;
            connection.Deadline = Clock::now() + std::chrono::seconds(mLimits.RequestSeconds);
            Listen(connection);
        }
        Frame frame = connection.Framing.Read(connection.In, mLimits);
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
        StopListening(connection);
        WatchFor(connection, 0);
        connection.At = Stage::Queued;
        connection.Ready = frame;
        Address& address = *connection.From;
        connection.InQueue = address.Queue.insert(address.Queue.end(), &connection);
        TakeTurn(address);
        HandOut();
    }

    // Keeps the address in the turns while it has a request waiting and room at the workers. One that has none at the
    // workers comes before those that have, so that a player who asks now and then waits for no one who asks all the
    // time.
    void TakeTurn(Address& address) {
        const bool due = !address.Queue.empty() && address.Answering < mLimits.AnsweringEach;
        if (due == (address.Turns != nullptr)) return;
        if (due) {
            address.Turns = address.Answering == 0 ? &mFirstTurns : &mTurns;
            address.Turn = address.Turns->insert(address.Turns->end(), &address);
        } else {
            address.Turns->erase(address.Turn);
            address.Turns = nullptr;
        }
    }

    // Gives the free workers a request each, from the addresses in turn, so that one waits behind no more than a
    // request from each of the others, however many these have sent.
    void HandOut() {
        while (mAnswering < mLimits.Workers) {
            auto& turns = mFirstTurns.empty() ? mTurns : mFirstTurns;
            if (turns.empty()) return;
            Address& address = *turns.front();
            // Its next turn comes after all the others'.
            mTurns.splice(mTurns.end(), turns, turns.begin());
            address.Turns = &mTurns;
            Connection& connection = *address.Queue.front();
            address.Queue.pop_front();
            ++address.Answering;
            ++mAnswering;
            TakeTurn(address);
            StartAnswer(connection);
        }
    }

    void StartAnswer(Connection& connection) {
        const Frame frame = connection.Ready;
        connection.At = Stage::Answering;
        connection.CloseAfter = frame.Cut;
        connection.Held = frame.Length;
        connection.Framing = {};
        auto request = std::make_shared<std::string>(connection.In.substr(0, frame.Length));
        connection.In.erase(0, frame.Length);
        const bool last = frame.Cut || connection.Served + 1 >= mLimits.RequestsEach;
        mWorkers.enqueue([this, request, last, socket = connection.Socket, from = connection.From->Name,
                          port = connection.Port, continued = std::exchange(connection.Continued, false)] {
            std::string out;
            HeldStream stream(*request, out, socket, from, port, continued);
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
            Address& address = *connection.From;
            Release(connection, std::exchange(connection.Held, 0));
            --address.Answering;
            --mAnswering;
            ++connection.Served;
            connection.CloseAfter = connection.CloseAfter || !answer.Keep;
            TakeTurn(address);
            HandOut();
            if (connection.Gone || !Hold(connection, answer.Out.size())) {
                Close(connection);
                continue;
            }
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
        Release(connection, connection.Out.size());
        connection.Out = {};
        if (connection.CloseAfter) return Close(connection);
        TakeRequest(connection);
    }

    void CloseOverdue() {
        const auto now = Clock::now();
        std::vector<Connection*> overdue;
        for (const auto& [socket, connection] : mConnections)
            if (connection->At != Stage::Answering && connection->At != Stage::Queued && connection->Deadline < now)
                overdue.push_back(connection.get());
        for (Connection* connection : overdue) Close(*connection);
    }

    void Close(Connection& connection) {
        Address& address = *connection.From;
        StopListening(connection);
        if (connection.At == Stage::Queued) {
            address.Queue.erase(connection.InQueue);
            TakeTurn(address);
        }
        Release(connection, connection.In.size() + connection.Out.size() + connection.Held);
        const int socket = connection.Socket;
        ::close(socket);
        mConnections.erase(socket);
        Count(address, -1);
        if (address.Open == 0) mAddresses.erase(std::string(address.Name));
    }

    Limits mLimits;
    Answer mAnswer;
    int mListener, mPoll, mWake, mSpare;
    std::unordered_map<int, std::unique_ptr<Connection>> mConnections;
    std::unordered_map<std::string, Address> mAddresses;
    // The addresses by how many connections each has open.
    std::set<std::pair<std::size_t, Address*>> mByOpen;
    // The addresses whose requests go to the workers next, the next first: those that have none there before the rest.
    std::list<Address*> mFirstTurns, mTurns;
    std::size_t mAnswering = 0;
    std::size_t mBuffered = 0;
    std::uint32_t mSerials = 0;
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
