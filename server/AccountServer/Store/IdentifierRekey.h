#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::AccountServer {

// Moves stored identifier keys to the current IdentifierKey::Of, once, when a database is
// migrated. An account whose new key another account already holds keeps its old key (no
// account is lost or merged); sign-in finds it by that key still.
class IdentifierRekey {
public:
    struct Stored {
        std::string accountId;
        std::string identifier;
        std::string key;
    };
    struct Plan {
        std::vector<std::pair<std::string, std::string>> updates;  // account id, new key
        std::size_t kept = 0;                                       // clashes left on their old key
    };

    // `accounts` in creation order: of two lookalike identifiers the older account gets the key.
    // Clashes are logged.
    static Plan For(const std::vector<Stored>& accounts);
};

}  // namespace Korvel::AccountServer
