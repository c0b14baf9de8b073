/*
 * Answers sign-in and server-code requests from the optional settings alone. Authenticate works
 * out the result from the configured player and keeps it in signedIn_, which
 * RequestServerSideAccess reads, so a code asked for before a successful sign-in is empty. Both
 * answers are posted to MainThreadCallbacks and never delivered inside the call itself.
 */
#include "Platform/Services/DesktopGameServices.h"

#include "Engine/Core/Log.h"
#include "Platform/FileSystem.h"
#include "Platform/Services/MainThreadCallbacks.h"

namespace Platform::Services {

DesktopGameServices::DesktopGameServices(std::optional<GameServicesSettings> settings) : settings_(std::move(settings)) {}

std::shared_ptr<DesktopGameServices> DesktopGameServices::FromDataFolder()
{
    const std::string path = (FileSystem::PersistentDataPath() / settingsFileName).string();
    return std::make_shared<DesktopGameServices>(GameServicesSettings::LoadFile(path));
}

std::string DesktopGameServices::DevelopmentPlayer() const
{
    return settings_ ? settings_->developmentPlayer : std::string();
}

void DesktopGameServices::Activate()
{
    Engine::Log::Info("Game services: desktop stand-in active.");
}

void DesktopGameServices::Authenticate(bool /*manual*/, SignInCallback callback)
{
    // Absent settings and an empty developmentPlayer both come back as an empty string, so both
    // end in InternalError.
    signedIn_ = !DevelopmentPlayer().empty();
    const SignInStatus status = signedIn_ ? SignInStatus::Success : SignInStatus::InternalError;
    MainThreadCallbacks::Post([callback = std::move(callback), status] { callback(status); });
}

void DesktopGameServices::RequestServerSideAccess(bool /*forceRefreshToken*/, CodeCallback callback)
{
    // For a signed-in player "ann" the code is "dev:ann".
    const std::string code = signedIn_ ? "dev:" + DevelopmentPlayer() : std::string();
    MainThreadCallbacks::Post([callback = std::move(callback), code] { callback(code); });
}

}  // namespace Platform::Services
