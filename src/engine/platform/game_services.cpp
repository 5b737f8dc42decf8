/*
 * Answers account questions from the machine's own user. Both answers wait in one queue, so a code
 * asked for right after a sign-in already finds the user set.
 */
#include "engine/platform/game_services.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <random>

namespace keyhole::engine {

void GameServices::SignIn(std::function<void(bool)> answer) {
    _later.Post([this, answer = std::move(answer)] {
        // Null when the user id has no account entry.
        const passwd* account = getpwuid(getuid());
        _user = User{fmt::format("local-{}", getuid()), account ? account->pw_name : "Player"};
        answer(true);
    });
}

void GameServices::RequestServerSideAccess(bool forceRefresh, std::function<void(const std::string&)> answer) {
    _later.Post([this, forceRefresh, answer = std::move(answer)] {
        // A code is made once and then given again until a refresh is forced.
        if (_user && (forceRefresh || _code.empty())) {
            std::random_device random;
            _code = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        }
        answer(_code);
    });
}

void GameServices::Run(Phase phase) {
    if (phase == Phase::Callbacks) _later.RunDue();
}

}  // namespace keyhole::engine
