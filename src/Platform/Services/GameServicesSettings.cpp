#include "Platform/Services/GameServicesSettings.h"

#include "Engine/Core/Log.h"
#include "Platform/Json.h"

#include <fstream>
#include <sstream>

namespace Platform::Services {

std::optional<GameServicesSettings> GameServicesSettings::LoadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    try {
        return Json::FromJson<GameServicesSettings>(text.str());
    } catch (const Json::Error& error) {
        Engine::Log::Error("Game services: " + path + " is not valid settings (" + error.what() + "); game services stay unconfigured.");
        return std::nullopt;
    }
}

}  // namespace Platform::Services
