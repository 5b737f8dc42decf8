/*
 * Runs a tiny HTTP server on a thread of its own, which serves one client after another with a
 * text made up beforehand. The constructor has the port open before it returns, so a test can
 * connect at once. The destructor ends the thread by shutting down the socket on which it waits.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace keyhole::test {

LoopbackServer::LoopbackServer(std::string body, int status) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy of the machine must not come between a test and its own server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so the system picks a free one, and getsockname() reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0) throw std::runtime_error("can't listen");
    getsockname(_socket, generic, &size);
    _port = ntohs(address.sin_port);
    // Without a thread the system still completes connections to the listening socket, so a client
    // connects and then waits in vain.
    if (status == kNeverAnswer) return;
    const std::string answer = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    _thread = std::thread([this, answer] { Serve(answer); });
}

LoopbackServer::~LoopbackServer() {
    // This makes the blocked accept() fail, which ends the loop in Serve(). The descriptor is
    // closed only after the join, as the thread uses it until then.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    close(_socket);
}

void LoopbackServer::Serve(const std::string& answer) const {
    for (int client = 0; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
        std::array<char, 4096> request{};
        // MSG_NOSIGNAL keeps a client that has already hung up from ending the process with
        // SIGPIPE.
        if (recv(client, request.data(), request.size(), 0) > 0)
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

bool StepUntil(TestWorld& test, const std::function<bool()>& isDone) {
    // At 60 frames a second this is 20 seconds of sleep.
    constexpr int kMostFrames = 1200;
    for (int frame = 0; frame < kMostFrames && !isDone(); ++frame) {
        test.Step();
        std::this_thread::sleep_for(std::chrono::duration<float>(TestWorld::kFrame));
    }
    return isDone();
}

}  // namespace keyhole::test
