/*
 * Turns "HOST:PORT" into a socket address, listens on it, and writes clients' addresses as text.
 * The constructor resolves the host once; Listen binds that result and then overwrites address and
 * port with what the system assigned, so Text names the real port only after Listen.
 */
#include "Server/ListenAddress.h"

#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace salita {
namespace {

bool IsPort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // from_chars reports an empty text, a sign or a number above 65535 as an error; the check of
    // `end` also rejects "80x".
    return error == std::errc() && end == text.end();
}

}  // namespace

ListenAddress::ListenAddress(const std::string& hostAndPort) {
    const auto colon = hostAndPort.rfind(':');
    // The last colon divides the text, since an IPv6 host has colons of its own. `port` is
    // assigned only once the colon is known to have a host before it.
    if (colon == 0 || colon == hostAndPort.npos || !IsPort(port = hostAndPort.substr(colon + 1))) {
        throw std::runtime_error("the address to listen on must read HOST:PORT, not " + hostAndPort);
    }
    host = hostAndPort.substr(0, colon);

    // getaddrinfo takes "::1" without its brackets, while `host` keeps them for Text.
    const auto name = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), port.c_str(), &wanted, &found)) {
        throw std::runtime_error("cannot listen on " + hostAndPort + ": " + gai_strerror(error));
    }
    size = found->ai_addrlen;
    std::memcpy(&address, found->ai_addr, size);
    freeaddrinfo(found);
}

bool ListenAddress::IsLoopback() const {
    if (address.ss_family == AF_INET6) {
        return IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr);
    }
    return ntohl(reinterpret_cast<const sockaddr_in*>(&address)->sin_addr.s_addr) >> 24 == IN_LOOPBACKNET;
}

int ListenAddress::Listen() {
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int yes = 1;
    const int listener = socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        if (listener >= 0) close(listener);
        throw std::system_error(error, std::generic_category(), "cannot listen on " + Text());
    }
    char chosen[NI_MAXSERV] = "";
    getnameinfo(generic, size, nullptr, 0, chosen, sizeof chosen, NI_NUMERICSERV);
    port = chosen;
    return listener;
}

std::string ListenAddress::Text() const {
    return host + ':' + port;
}

std::string PeerName(const sockaddr* peer) {
    char name[NI_MAXHOST] = "";
    const socklen_t size = peer->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(peer, size, name, sizeof name, nullptr, 0, NI_NUMERICHOST);
    return name;
}

std::string ClientName(const sockaddr* peer) {
    if (peer->sa_family != AF_INET6) return PeerName(peer);
    sockaddr_in6 network = *reinterpret_cast<const sockaddr_in6*>(peer);
    // A mapped IPv4 address has its distinguishing bytes in the half that is cleared below, so
    // without this exit all such clients would share one name and one throttle.
    if (IN6_IS_ADDR_V4MAPPED(&network.sin6_addr)) return PeerName(peer);
    std::fill(network.sin6_addr.s6_addr + 8, network.sin6_addr.s6_addr + 16, 0);
    network.sin6_scope_id = 0;
    return PeerName(reinterpret_cast<const sockaddr*>(&network)) + "/64";
}

}  // namespace salita
