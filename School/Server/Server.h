#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "Service/School.h"

namespace salita {

struct ServerSettings {
    std::string listen = "127.0.0.1:0";

    /// PEM files. Without them the server speaks plain HTTP, and only on loopback.
    std::filesystem::path certificate;
    std::filesystem::path key;

    /// The web build of the game, served at `/`; none when empty.
    std::filesystem::path game;

    /// For a game that serves the sign-up page of its embedded school: nothing else can be asked of it.
    bool isSignUpOnly = false;

    /// By which sessions end and the limits on strangers count, such as a test's own.
    School::Clock clock = Timestamp::Now;

    /// See `ConnectionWatch`.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
    std::size_t crowd = 3000;

    /// What the patience is measured by: the real clock, unless a test keeps one of its own.
    std::function<std::chrono::steady_clock::time_point()> patienceClock = std::chrono::steady_clock::now;
};

/// Serves a school and its sign-up page over HTTP (Docs/protocol.md), and logs a line for each refusal.
class Server {
public:
    /// Listens from now on. Throws when it cannot, or when the settings would put the school at risk.
    Server(Store& store, const ServerSettings& settings);

    /// Takes no more requests, and finishes those that it has begun.
    ~Server();

    /// Such as "https://127.0.0.1:8443".
    const std::string& Address() const;

private:
    class Daemon;

    std::unique_ptr<Daemon> daemon;
};

}  // namespace salita
