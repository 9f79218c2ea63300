#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace salita {

/// A client that sends whatever bytes it likes, from any address of the loopback network.
class RawClient {
public:
    /// A small `receiveBuffer` (bytes) makes the server wait for the client to read, as a slow link does.
    explicit RawClient(const std::string& address, const char* from = "127.0.0.1", int receiveBuffer = 0)
        : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in client{AF_INET, 0, {}};
        inet_pton(AF_INET, from, &client.sin_addr);
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&client), sizeof client), 0);
        const auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
        const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }

    RawClient(const RawClient&) = delete;
    ~RawClient() { close(socket); }

    bool Send(std::string_view bytes) const { return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// "" once the server has hung up.
    std::string Receive() const {
        char bytes[4096];
        return {bytes, static_cast<std::size_t>(std::max<ssize_t>(recv(socket, bytes, sizeof bytes, 0), 0))};
    }

    /// Without waiting, and without taking what has arrived.
    bool IsHungUp() const {
        char byte = 0;
        return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

    /// Everything until the server hangs up.
    std::string ReceiveAll() const {
        std::string all;
        for (std::string piece; !(piece = Receive()).empty();) all += piece;
        return all;
    }

private:
    const int socket;
};

}  // namespace salita
