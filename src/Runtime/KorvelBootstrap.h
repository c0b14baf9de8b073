#pragma once

#include <string>

namespace Korvel::WordConnect {

// Puts the services in place before the first scene: the progress store and the device's sound
// settings are read, then one object that survives scene changes carries the account service, the
// ads service and the account panel.
class KorvelBootstrap {
public:
    static constexpr const char* servicesObjectName = "Korvel Services";

    // Installs Initialize as an engine start-up hook (before the first scene load); the game's
    // main calls this once, as does a test host that starts the application.
    static void Register();
    static void Initialize();

    // `wordconnect --api URL --ca-file FILE`: a development account server, its API address and
    // the CA file that signed its certificate (either may be empty: the shipped setting).
    static void UseDevelopmentServer(const std::string& apiBaseUrl, const std::string& caFile);
};

}  // namespace Korvel::WordConnect
