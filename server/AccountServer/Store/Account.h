#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::AccountServer {

// One stored account.
struct Account {
    std::string id;  // GUID text, the game's profile id
    std::string displayName;
    std::optional<std::string> identifier;  // as typed, trimmed; present with passwordHash
    std::optional<std::string> passwordHash;
    std::optional<std::string> gameServicesId;
    std::string progress;  // canonical progress record as JSON text
    std::int64_t revision = 0;

    bool KorvelLinked() const { return passwordHash.has_value(); }
    bool GoogleLinked() const { return gameServicesId.has_value(); }
};

}  // namespace Korvel::AccountServer
