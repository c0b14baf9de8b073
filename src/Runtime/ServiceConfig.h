#pragma once

#include <filesystem>
#include <string>

namespace Korvel::WordConnect {

// The services' settings asset "KorvelServices" (Resources/KorvelServices.json in the assets
// folder). A member missing from the file keeps its default; adding a setting means adding a
// member here and a line to Members.
struct ServiceConfig {
    static constexpr const char* assetName = "KorvelServices";
    // The ad network's published test rewarded units.
    static constexpr const char* androidTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* iosTestRewardedId = "ca-app-pub-3940256099942544/1712485313";

    // Base of every account API call; must be an absolute https URL.
    std::string apiBaseUrl = "https://korvel.games/api/word-connect";
    bool enableAds = false;
    bool useTestAds = false;
    std::string androidRewardedId;  // used on every platform but iPhone
    std::string iosRewardedId;
    // Period of the automatic sync; the account service never uses less than 10 seconds.
    float syncIntervalSeconds = 30.0f;
    // The account site the panel's links open; its host is the domain the links name.
    std::string accountSiteUrl = "https://korvel.games/";

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("apiBaseUrl", self.apiBaseUrl);
        visit("enableAds", self.enableAds);
        visit("useTestAds", self.useTestAds);
        visit("androidRewardedId", self.androidRewardedId);
        visit("iosRewardedId", self.iosRewardedId);
        visit("syncIntervalSeconds", self.syncIntervalSeconds);
        visit("accountSiteUrl", self.accountSiteUrl);
    }

    // The rewarded ad unit for the running platform; empty while ads are off.
    std::string RewardedId() const;
    // The host named in the panel's links ("korvel.games").
    std::string AccountSiteDomain() const;

    // The asset from the built-in resources, or the defaults when there is none; a development
    // server (UseDevelopmentServer) replaces the asset's addresses.
    static ServiceConfig Load();
    // The defaults when the file is absent; a file that does not read as settings is reported
    // and the defaults are used.
    static ServiceConfig LoadFile(const std::filesystem::path& path);
    static std::filesystem::path AssetPath();

    // A development run's account server (`--api URL`): its API replaces the asset's, and the
    // account site is taken to be served at that address's root. Empty: the asset's again.
    static void UseDevelopmentApi(std::string apiBaseUrl);
};

}  // namespace Korvel::WordConnect
