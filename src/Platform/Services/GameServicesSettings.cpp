/*
 * Reads the settings through JsonFile: a file that cannot be opened gives none silently, a
 * malformed one gives none after an error is logged.
 */
#include "Platform/Services/GameServicesSettings.h"

#include "Platform/Services/JsonFile.h"

namespace Platform::Services {

std::optional<GameServicesSettings> GameServicesSettings::LoadFile(const std::string& path)
{
    return JsonFile::ReadReported<GameServicesSettings>(path,
                                                        {"Game services", "valid settings", "game services stay unconfigured"});
}

}  // namespace Platform::Services
