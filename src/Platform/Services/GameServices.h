#pragma once

#include "Platform/Services/IGameServices.h"

#include <memory>

namespace Platform::Services {

// The game-services SDK of the running platform: on the desktop the settings-driven stand-in,
// unless a test or tool put another in its place (until the engine resets).
class GameServices {
public:
    static IGameServices& Current();
    static void SetCurrent(std::shared_ptr<IGameServices> services);
};

}  // namespace Platform::Services
