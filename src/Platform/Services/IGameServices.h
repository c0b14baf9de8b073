#pragma once

#include "Platform/Services/GameServicesSettings.h"
#include "Platform/Services/SignInStatus.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform::Services {

// The game-services sign-in SDK, by the operations the game uses. Every callback is delivered
// exactly once, on the main thread, on a later frame than the call (or never, if the SDK never
// answers).
class IGameServices {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using CodeCallback = std::function<void(const std::string&)>;

    virtual ~IGameServices() = default;

    // The SDK's settings; none when the game has not been configured for game services.
    virtual std::optional<GameServicesSettings> LoadSettings() = 0;
    // Makes this SDK the active game-services platform.
    virtual void Activate() = 0;
    // Silent sign-in, or (manual) the SDK's own sign-in interface.
    virtual void Authenticate(bool manual, SignInCallback callback) = 0;
    // A one-time server authorisation code for the game's server; empty when none was granted.
    virtual void RequestServerSideAccess(bool forceRefreshToken, CodeCallback callback) = 0;
};

}  // namespace Platform::Services
