#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace httplib {
class Stream;
}

namespace Services {

// Holds the connections of a listening socket on a thread of its own. Each request is read whole there before a
// worker answers it, and the answer is written out there again, so that a client that is slow or says nothing holds
// only its own socket. An idle connection is closed after a while, or at once when a newcomer needs its place. Each
// address has its share of the connections, the bytes held and the workers, so that no one of them keeps others out.
class ConnectionLoop {
public:
    struct Limits {
        int IdleSeconds = 5;      // before a request's first byte
        int RequestSeconds = 10;  // from a request's first byte to its last
        int AnswerSeconds = 10;   // to take an answer
        std::size_t HeaderBytes = 64 << 10;
        std::size_t BodyBytes = 512 << 10;
        std::size_t RequestsEach = 5;              // on one connection
        std::size_t Connections = 10'000;          // fewer if the process may open fewer files
        std::size_t ConnectionsEach = 256;         // from one address
        std::size_t BufferedBytes = 256 << 20;     // of requests and answers, in all
        std::size_t BufferedBytesEach = 32 << 20;  // for one address
        std::size_t Workers = 16;
        std::size_t AnsweringEach = 4;  // requests of one address at the workers at once
    };
    // Reads one request from the stream and writes its answer to it. False closes the connection after the answer;
    // `last` asks the answer to say so.
    using Answer = std::function<bool(httplib::Stream& stream, bool last)>;

    // Takes the listening socket over, and closes it at the end.
    ConnectionLoop(int listener, const Limits& limits, Answer answer);
    ~ConnectionLoop();

private:
    class Loop;
    std::unique_ptr<Loop> mLoop;
};

}  // namespace Services
