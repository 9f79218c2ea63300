#include "Server/ConnectionWatch.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <vector>

namespace salita {
namespace {

constexpr auto Never = std::chrono::steady_clock::time_point::max();
constexpr std::chrono::milliseconds Round{250};

/// The server's own thread then finds the connection ended, and closes it.
void HangUp(auto& connection) {
    shutdown(connection.first, SHUT_RDWR);
    connection.second = Never;
}

/// libmicrohttpd overlooks a hang-up that arrives together with the last bytes of an unfinished request. Shutting the
/// reading side, where nothing more can arrive, makes it look again.
void PointOutHangUps(const auto& connections) {
    std::vector<pollfd> sockets;
    for (const auto& connection : connections) sockets.push_back({connection.first, POLLRDHUP});
    poll(sockets.data(), sockets.size(), 0);
    for (const auto& socket : sockets) {
        if (socket.revents & POLLRDHUP) shutdown(socket.fd, SHUT_RD);
    }
}

}  // namespace

ConnectionWatch::ConnectionWatch(std::chrono::milliseconds patience, std::size_t crowd)
    : patience(patience), crowd(crowd), watcher([this](std::stop_token stop) { Watch(stop); }) {}

void ConnectionWatch::Opened(int socket) {
    const std::scoped_lock lock(mutex);
    if (turnBegan.size() >= crowd) {
        auto& slowest = *std::ranges::min_element(turnBegan, {}, [](const auto& entry) { return entry.second; });
        if (slowest.second != Never) HangUp(slowest);
    }
    turnBegan[socket] = Clock::now();
}

void ConnectionWatch::Closed(int socket) {
    const std::scoped_lock lock(mutex);
    turnBegan.erase(socket);
}

void ConnectionWatch::ServerTakesTurn(int socket) {
    const std::scoped_lock lock(mutex);
    turnBegan[socket] = Never;
}

void ConnectionWatch::ClientTakesTurn(int socket) {
    const std::scoped_lock lock(mutex);
    turnBegan[socket] = Clock::now();
}

void ConnectionWatch::Watch(std::stop_token stop) {
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    while (!sleeper.wait_for(lock, stop, Round, [&] { return stop.stop_requested(); })) {
        PointOutHangUps(turnBegan);
        const auto tooEarly = Clock::now() - patience;
        for (auto& connection : turnBegan) {
            if (connection.second < tooEarly) HangUp(connection);
        }
    }
}

}  // namespace salita
