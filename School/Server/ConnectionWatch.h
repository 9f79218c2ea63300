#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace salita {

/// Hangs up on clients that keep the server waiting, however steadily they trickle their bytes. Safe on any thread.
class ConnectionWatch {
public:
    /// The least rate at which a client is expected to take an answer: a tablet that shares a slow classroom link
    /// with its class may take a large file for minutes, and must not be hung up on halfway.
    static constexpr std::size_t LeastBytesASecond = 2048;

    /// A client has `patience` to send its request, and `patience` more than its answer takes at the least rate to
    /// take that answer and send its next. With more than `crowd` connections open, each new one costs the client
    /// that is nearest the end of its time its place.
    /// Time is read from `now`: the real clock, unless a test keeps one of its own.
    using Clock = std::chrono::steady_clock;
    ConnectionWatch(std::chrono::milliseconds patience, std::size_t crowd,
                    std::function<Clock::time_point()> now = Clock::now);

    void Opened(int socket);

    /// Call it before the socket is closed.
    void Closed(int socket);

    /// The client's clock stands still between these two; the second gives the size of the answer that it is to take.
    void ServerTakesTurn(int socket);
    void ClientTakesTurn(int socket, std::size_t answerBytes = 0);

    /// The server has handed over the whole answer: what the system still holds of it is yet to be taken, and then the
    /// next request is due.
    void AnswerHandedOver(int socket);

private:
    struct Turn {
        Clock::time_point deadline;  // the end of time while nothing is expected of the client
        std::size_t unsent = 0;      // bytes of a handed-over answer that the system held at the last look
    };

    /// The client's time to take `answerBytes` and send its next request; `unsent` of them the system still holds.
    void GiveTurn(int socket, std::size_t answerBytes, std::size_t unsent);
    void Watch(std::stop_token stop);

    const std::chrono::milliseconds patience;
    const std::size_t crowd;
    const std::function<Clock::time_point()> now;
    std::mutex mutex;
    std::map<int, Turn> turns;  // by socket
    std::jthread watcher;
};

}  // namespace salita
