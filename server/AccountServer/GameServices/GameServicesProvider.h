#pragma once

#include <string>
#include <variant>

namespace Korvel::AccountServer {

// The stable identity of a game-services player.
struct GameServicesPlayer {
    std::string playerId;  // unique per provider; stored as the account's game-services id
    std::string displayName;  // may be empty
};

// The provider turned the code down (unknown, used or expired code).
struct GameServicesRejected {};
// The provider could not be asked (no connection, an answer that makes no sense).
struct GameServicesUnavailable {};

using GameServicesOutcome = std::variant<GameServicesPlayer, GameServicesRejected, GameServicesUnavailable>;

// Exchanges a server authorisation code from the game's sign-in SDK for the player's identity.
class GameServicesProvider {
public:
    virtual ~GameServicesProvider() = default;
    virtual GameServicesOutcome Exchange(const std::string& code) = 0;
};

}  // namespace Korvel::AccountServer
