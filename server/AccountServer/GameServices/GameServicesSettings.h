#pragma once

#include <string>

namespace Korvel::AccountServer {

// The game-services provider's OAuth 2.0 settings, read from the JSON file named by
// --game-services:
//   {"tokenEndpoint": "https://…", "playerEndpoint": "https://…", "clientId": "…",
//    "clientSecret": "…", "redirectUri": "" (optional), "caFile": "…" (optional)}
struct GameServicesSettings {
    std::string tokenEndpoint;
    std::string playerEndpoint;
    std::string clientId;
    std::string clientSecret;
    std::string redirectUri;
    std::string caFile;  // extra trusted certificates for the endpoints; empty: the system's

    // Throws std::runtime_error naming the file and the problem.
    static GameServicesSettings Load(const std::string& path);
};

}  // namespace Korvel::AccountServer
