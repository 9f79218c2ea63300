#pragma once

#include <sys/socket.h>

#include <string>

namespace salita {

/// A resolved "HOST:PORT". Port 0 stands for any free one.
class ListenAddress {
public:
    /// Throws when the text is malformed or the host unknown.
    explicit ListenAddress(const std::string& hostAndPort);

    bool IsLoopback() const;

    /// Returns a listening socket, which the caller owns, and takes on the port that it got.
    int Listen();

    /// "HOST:PORT" again.
    std::string Text() const;

private:
    std::string host;
    std::string port;
    sockaddr_storage address{};
    socklen_t size = 0;
};

/// The numeric address of a client, for the log.
std::string PeerName(const sockaddr* peer);

/// The same, except that an IPv6 address stands for its whole /64, since one machine is given that many.
std::string ClientName(const sockaddr* peer);

}  // namespace salita
