/*
 * Reads the service settings from a JSON asset and derives the platform's ad unit and the account
 * site's domain from them. Load lays the development address, held in a function-local static,
 * over what it read, so UseDevelopmentApi affects only configs loaded after it.
 */
#include "Runtime/ServiceConfig.h"

#include "Engine/Core/Application.h"
#include "Platform/FileSystem.h"
#include "Platform/Services/JsonFile.h"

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
    // Starting past "://" keeps the search from stopping at the scheme's own slashes.
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    return std::string(url.substr(0, url.find_first_of("/?#", start))) + "/";
}

}  // namespace

std::string ServiceConfig::RewardedId() const
{
    // KorvelAdsService::Load treats an empty id as nothing to load.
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
    return Platform::FileSystem::AssetsPath() / "Resources" / (std::string(assetName) + ".json");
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
    const std::string kind = std::string("a valid ") + assetName + " asset";
    return Platform::Services::JsonFile::ReadReported<ServiceConfig>(path, {"Korvel", kind, "using the default settings"})
        .value_or(ServiceConfig{});
}

void ServiceConfig::UseDevelopmentApi(std::string apiBaseUrl) { DevelopmentApi() = std::move(apiBaseUrl); }

}  // namespace Korvel::WordConnect
