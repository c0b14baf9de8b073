#include "Platform/Services/MobileAdsSettings.h"

#include "Engine/Core/Log.h"
#include "Platform/Services/JsonFile.h"

namespace Platform::Services {

MobileAdsSettings MobileAdsSettings::LoadFile(const std::string& path)
{
    try {
        return JsonFile::Read<MobileAdsSettings>(path).value_or(MobileAdsSettings{});
    } catch (const Json::Error& error) {
        Engine::Log::Error("Mobile ads: " + path + " is not valid settings (" + error.what() + "); using the defaults.");
        return {};
    }
}

}  // namespace Platform::Services
