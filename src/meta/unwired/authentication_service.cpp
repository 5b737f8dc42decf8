/*
 * Answers who the player is by asking the platform's game services anew each time, and fetches a
 * server access code after a successful sign-in.
 */
#include "meta/unwired/authentication_service.h"

#include "engine/platform/game_services.h"

namespace keyhole::meta {

namespace {

engine::GameServices& Platform() {
    return engine::GetWorld().Use<engine::GameServices>();
}

engine::GameServices::User User() {
    return Platform().CurrentUser().value_or(engine::GameServices::User());
}

}  // namespace

std::string GameServicesAuthenticationService::UserId() const {
    return User().id;
}

std::string GameServicesAuthenticationService::UserName() const {
    return User().name;
}

void GameServicesAuthenticationService::SignIn() {
    // Both replies may come after the service is gone, so the Ref is tested before the token is
    // written. A failed sign-in leaves the token as it was.
    Platform().SignIn([self = Ref(this)](bool succeeded) {
        if (!succeeded) return;
        Platform().RequestServerSideAccess(true, [self](const std::string& code) {
            if (self) self->_token = code;
        });
    });
}

}  // namespace keyhole::meta
