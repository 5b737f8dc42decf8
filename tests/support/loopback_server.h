#pragma once

#include <string>
#include <thread>

#include "support/test_world.h"

namespace keyhole::test {

/// Gives every request on a loopback port the same HTTP answer.
class LoopbackServer {
public:
    static constexpr int kNeverAnswer = 0;

    explicit LoopbackServer(std::string body, int status = 200);
    ~LoopbackServer();

    std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string Address() const { return "http://" + Host() + "/"; }

private:
    void Serve(const std::string& answer) const;

    int _socket;
    int _port = 0;
    std::thread _thread;
};

/// Steps the world at about the pace of the wall clock, which the network follows. False when it gives up.
bool StepUntil(TestWorld& test, const std::function<bool()>& isDone);

}  // namespace keyhole::test
