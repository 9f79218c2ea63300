#include "Server/ConnectionWatch.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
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
    connection.second.deadline = Never;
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

/// Bytes written to the socket that the client has not yet taken.
std::size_t Unsent(int socket) {
    int unsent = 0;
    return ioctl(socket, SIOCOUTQ, &unsent) == 0 ? static_cast<std::size_t>(std::max(unsent, 0)) : 0;
}

}  // namespace

ConnectionWatch::ConnectionWatch(std::chrono::milliseconds patience, std::size_t crowd,
                                 std::function<Clock::time_point()> now)
    : patience(patience), crowd(crowd), now(std::move(now)), watcher([this](std::stop_token stop) { Watch(stop); }) {}

void ConnectionWatch::Opened(int socket) {
    const std::scoped_lock lock(mutex);
    if (turns.size() >= crowd) {
        auto& nearest = *std::ranges::min_element(turns, {}, [](const auto& entry) { return entry.second.deadline; });
        if (nearest.second.deadline != Never) HangUp(nearest);
    }
    turns[socket] = {now() + patience};
}

void ConnectionWatch::Closed(int socket) {
    const std::scoped_lock lock(mutex);
    turns.erase(socket);
}

void ConnectionWatch::ServerTakesTurn(int socket) {
    const std::scoped_lock lock(mutex);
    if (const auto found = turns.find(socket); found != turns.end()) found->second = {Never};
}

void ConnectionWatch::ClientTakesTurn(int socket, std::size_t answerBytes) {
    GiveTurn(socket, answerBytes, 0);
}

void ConnectionWatch::AnswerHandedOver(int socket) {
    const std::size_t unsent = Unsent(socket);
    GiveTurn(socket, unsent, unsent);
}

void ConnectionWatch::GiveTurn(int socket, std::size_t answerBytes, std::size_t unsent) {
    const std::scoped_lock lock(mutex);
    const auto found = turns.find(socket);
    if (found == turns.end()) return;  // the connection has ended while its answer was made
    const auto taking =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(answerBytes)) / LeastBytesASecond;
    found->second = {now() + patience + taking, unsent};
}

void ConnectionWatch::Watch(std::stop_token stop) {
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    while (!sleeper.wait_for(lock, stop, Round, [&] { return stop.stop_requested(); })) {
        PointOutHangUps(turns);
        const auto time = now();
        for (auto& connection : turns) {
            Turn& turn = connection.second;
            // Once the client has taken the whole answer, its next request is due within the server's patience.
            if (turn.unsent > 0 && (turn.unsent = Unsent(connection.first)) == 0) turn.deadline = time + patience;
            if (turn.deadline < time) HangUp(connection);
        }
    }
}

}  // namespace salita
