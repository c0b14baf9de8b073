#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::AccountServer {

// What creating an account stores; either credentials or a game-services identity (or both).
struct NewAccount {
    std::string id;
    std::string displayName;
    std::optional<std::string> identifier;
    std::optional<std::string> identifierKey;  // case-folded identifier, unique
    std::optional<std::string> passwordHash;
    std::optional<std::string> gameServicesId;  // unique
    std::string progress;
    std::int64_t createdAt = 0;
};

}  // namespace Korvel::AccountServer
