/*
 * Holds the one IGameServices of the process and builds the desktop one when Current finds none. A
 * reset hook empties the slot, so the next Current reads the settings file again.
 */
#include "Platform/Services/GameServices.h"

#include "Engine/Core/Application.h"
#include "Platform/Services/DesktopGameServices.h"

namespace Platform::Services {
namespace {

struct Registry {
    std::shared_ptr<IGameServices> services;
    Registry()
    {
        Engine::Application::AddResetHook([this] { services.reset(); });
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

IGameServices& GameServices::Current()
{
    std::shared_ptr<IGameServices>& services = registry().services;
    if (!services)
        services = DesktopGameServices::FromDataFolder();
    // The reference owns nothing: SetCurrent or a reset may destroy the object behind it.
    return *services;
}

void GameServices::SetCurrent(std::shared_ptr<IGameServices> services) { registry().services = std::move(services); }

}  // namespace Platform::Services
