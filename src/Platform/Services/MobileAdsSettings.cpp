/*
 * Reads the ads settings through JsonFile and turns a result of none, from an absent or a
 * malformed file, into default settings.
 */
#include "Platform/Services/MobileAdsSettings.h"

#include "Platform/Services/JsonFile.h"

namespace Platform::Services {

MobileAdsSettings MobileAdsSettings::LoadFile(const std::string& path)
{
    return JsonFile::ReadReported<MobileAdsSettings>(path, {"Mobile ads", "valid settings", "using the defaults"})
        .value_or(MobileAdsSettings{});
}

}  // namespace Platform::Services
