#pragma once

#include <optional>
#include <string>

namespace Platform::Services {

// The game-services SDK's settings. On the desktop they come from a file the developer writes
// ("game-services.json" in the app's data folder); there is none by default.
struct GameServicesSettings {
    std::string applicationId;
    std::string webClientId;
    // Development mode: when not empty, sign-in succeeds as this player and server codes are
    // "dev:" followed by it, which the account server's development provider accepts.
    std::string developmentPlayer;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("applicationId", self.applicationId);
        visit("webClientId", self.webClientId);
        visit("developmentPlayer", self.developmentPlayer);
    }

    // None when the file is absent; a file that is not a settings object is reported and read as none.
    static std::optional<GameServicesSettings> LoadFile(const std::string& path);
};

}  // namespace Platform::Services
