#pragma once

#include "Platform/Services/IGameServices.h"

#include <memory>

namespace Platform::Services {

// The desktop stand-in for the game-services SDK. There is no game-services platform on the
// desktop: without a development player every sign-in reports an internal error. In development
// mode it signs in as the configured player and hands out "dev:PLAYER" codes.
class DesktopGameServices final : public IGameServices {
public:
    static constexpr const char* settingsFileName = "game-services.json";

    explicit DesktopGameServices(std::optional<GameServicesSettings> settings);
    // Reads its settings from the app's persistent data folder.
    static std::shared_ptr<DesktopGameServices> FromDataFolder();

    std::optional<GameServicesSettings> LoadSettings() override { return settings_; }
    void Activate() override;
    void Authenticate(bool manual, SignInCallback callback) override;
    void RequestServerSideAccess(bool forceRefreshToken, CodeCallback callback) override;

private:
    std::string DevelopmentPlayer() const;

    std::optional<GameServicesSettings> settings_;
    bool signedIn_ = false;
};

}  // namespace Platform::Services
