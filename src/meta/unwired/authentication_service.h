#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

/// Both texts are empty while nobody is signed in.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
};

class GameServicesAuthenticationService : public IAuthenticationService, public engine::Referable {
public:
    std::string UserId() const override;
    std::string UserName() const override;

    void SignIn();
    bool HasToken() const { return !_token.empty(); }

private:
    std::string _token;  ///< A secret: never logged or saved.
};

}  // namespace keyhole::meta
