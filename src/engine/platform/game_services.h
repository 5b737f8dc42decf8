#pragma once

#include <optional>
#include <string>

#include "engine/platform/later_calls.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

/// The platform's player account. The local side signs in the machine's user, and talks to nobody.
class GameServices : public System {
public:
    struct User {
        std::string id;
        std::string name;
    };

    /// Answers on a later frame whether it worked.
    virtual void SignIn(std::function<void(bool)> answer);
    /// Answers on a later frame with a secret code, which is empty when nobody is signed in.
    virtual void RequestServerSideAccess(bool forceRefresh, std::function<void(const std::string&)> answer);
    const std::optional<User>& CurrentUser() const { return _user; }

    void Run(Phase phase) override;

protected:
    std::optional<User> _user;

private:
    LaterCalls _later;
    std::string _code;
};

}  // namespace keyhole::engine
