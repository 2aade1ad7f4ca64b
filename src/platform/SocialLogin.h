#pragma once

#include <functional>
#include <string>

namespace Platform {

struct SocialLoginResult {
    // The token is a secret, and the other two never contain it.
    std::string AccessToken, Error, RawResult;
};

class SocialLogin {
public:
    virtual ~SocialLogin() = default;
    // Empty while the player isn't logged in.
    virtual std::string AccessToken() const = 0;
    // Answers once, in a later frame.
    virtual void LogIn(std::function<void(const SocialLoginResult&)> reply) = 0;
};

}  // namespace Platform
