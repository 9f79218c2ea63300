#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace salita {

/// Hangs up on clients that keep the server waiting, however steadily they trickle their bytes. Safe on any thread.
class ConnectionWatch {
public:
    /// A client has `patience` to take its last answer and send its next request. With more than `crowd` connections
    /// open, each new one costs the client that has been slowest its place.
    ConnectionWatch(std::chrono::milliseconds patience, std::size_t crowd);

    void Opened(int socket);

    /// Call it before the socket is closed.
    void Closed(int socket);

    /// The client's clock stands still between these two.
    void ServerTakesTurn(int socket);
    void ClientTakesTurn(int socket);

private:
    using Clock = std::chrono::steady_clock;

    void Watch(std::stop_token stop);

    const std::chrono::milliseconds patience;
    const std::size_t crowd;
    std::mutex mutex;
    std::map<int, Clock::time_point> turnBegan;  // by socket; the end of time while nothing is expected of the client
    std::jthread watcher;
};

}  // namespace salita
