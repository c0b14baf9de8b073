#pragma once

#include "Platform/Services/IGameServices.h"

namespace Platform::Services {

// A test double of the game-services SDK that answers as scripted, on the next frame like the
// real SDK. An answer left unset means the SDK never answers; the callback then stays pending
// until the test delivers a late answer.
class ScriptedGameServices final : public IGameServices {
public:
    std::optional<GameServicesSettings> settings = GameServicesSettings{"test-app", "test-web-client", ""};
    std::optional<SignInStatus> signInAnswer = SignInStatus::Success;
    std::optional<std::string> codeAnswer = std::string("test-code");

    int activations = 0;
    int authentications = 0;
    bool lastManual = false;
    int codeRequests = 0;
    bool lastForceRefresh = false;

    std::optional<GameServicesSettings> LoadSettings() override { return settings; }
    void Activate() override { ++activations; }
    void Authenticate(bool manual, SignInCallback callback) override;
    void RequestServerSideAccess(bool forceRefreshToken, CodeCallback callback) override;

    bool HasPendingSignIn() const { return static_cast<bool>(pendingSignIn_); }
    bool HasPendingCode() const { return static_cast<bool>(pendingCode_); }
    // Late answers to calls left pending; delivered on the next frame.
    void AnswerPendingSignIn(SignInStatus status);
    void AnswerPendingCode(std::string code);

private:
    SignInCallback pendingSignIn_;
    CodeCallback pendingCode_;
};

}  // namespace Platform::Services
