#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/system.h"

namespace keyhole::engine {

/// A request under way. Dropping it abandons the request.
struct WebRequest {
    bool isDone = false;
    std::string error;  ///< Empty after a success.
    std::string text;
};

/// The network. No operation blocks a frame, and none reaches anything but http and https addresses.
class Web : public System {
public:
    Web();
    ~Web() override;

    std::shared_ptr<const WebRequest> Get(const std::string& address, float timeoutSeconds);
    /// Only connects to "host:port", to learn whether it can be reached.
    std::shared_ptr<const WebRequest> Probe(const std::string& host, float timeoutSeconds);
    /// Opens the address in the player's browser; tells whether it was one that may be opened.
    bool OpenAddress(const std::string& address);
    /// Whether the machine has a working network interface besides its loopback. Sends nothing.
    static bool IsReachable();

    void Run(Phase phase) override;

private:
    class Transfers;

    virtual void LaunchBrowser(const std::string& address);
    Transfers& StartedTransfers();

    std::unique_ptr<Transfers> _transfers;  ///< Made by the first request.
};

}  // namespace keyhole::engine
