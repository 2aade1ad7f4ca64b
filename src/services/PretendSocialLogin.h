#pragma once

#include <filesystem>

#include "platform/SocialLogin.h"

namespace Services {

// The player's identity is a random secret in a file; a copy of that file is the same person on another machine.
class PretendSocialLogin : public Platform::SocialLogin {
public:
    explicit PretendSocialLogin(std::filesystem::path identityFile) : mIdentityFile(std::move(identityFile)) {}

    std::string AccessToken() const override { return mToken; }
    void LogIn(std::function<void(const Platform::SocialLoginResult&)> reply) override;

private:
    std::filesystem::path mIdentityFile;
    std::string mToken;
};

}  // namespace Services
