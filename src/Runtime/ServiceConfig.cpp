#include "Runtime/ServiceConfig.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Platform/Json.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetsFolder.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace Korvel::WordConnect {
namespace {

std::string& DevelopmentApi()
{
    static std::string url;
    return url;
}

// "https://host:port/path" → "https://host:port/".
std::string SiteRoot(std::string_view url)
{
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    return std::string(url.substr(0, url.find_first_of("/?#", start))) + "/";
}

}  // namespace

std::string ServiceConfig::RewardedId() const
{
    if (!enableAds)
        return {};
    const bool iPhone = Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
    if (useTestAds)
        return iPhone ? iosTestRewardedId : androidTestRewardedId;
    return iPhone ? iosRewardedId : androidRewardedId;
}

std::string ServiceConfig::AccountSiteDomain() const
{
    std::string_view rest = accountSiteUrl;
    if (const size_t scheme = rest.find("://"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t credentials = rest.rfind('@'); credentials != std::string_view::npos)
        rest.remove_prefix(credentials + 1);
    return std::string(rest);
}

std::filesystem::path ServiceConfig::AssetPath()
{
    return Vyn::WordConnect::AssetsFolder::Find() / "Resources" / (std::string(assetName) + ".json");
}

ServiceConfig ServiceConfig::Load()
{
    ServiceConfig config = LoadFile(AssetPath());
    if (!DevelopmentApi().empty()) {
        config.apiBaseUrl = DevelopmentApi();
        config.accountSiteUrl = SiteRoot(DevelopmentApi());
    }
    return config;
}

ServiceConfig ServiceConfig::LoadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::stringstream text;
    text << file.rdbuf();
    try {
        return Platform::Json::FromJson<ServiceConfig>(text.str());
    } catch (const Platform::Json::Error& error) {
        Engine::Log::Error("Korvel: " + path.string() + " is not a valid " + assetName + " asset (" + error.what() +
                           "); using the default settings.");
        return {};
    }
}

void ServiceConfig::UseDevelopmentApi(std::string apiBaseUrl) { DevelopmentApi() = std::move(apiBaseUrl); }

}  // namespace Korvel::WordConnect
