#pragma once

#include "AccountServer/GameServices/GameServicesProvider.h"

namespace Korvel::AccountServer {

// For development on one machine: accepts any code "dev:PLAYER" as the player PLAYER, without
// asking anyone. The server allows it only on a loopback address.
class DevGameServicesProvider final : public GameServicesProvider {
public:
    static constexpr std::size_t MaxPlayerLength = 64;

    GameServicesOutcome Exchange(const std::string& code) override;
};

}  // namespace Korvel::AccountServer
