#pragma once

#include <string>

namespace Platform::Services {

// How the desktop ads stand-in behaves; from "mobile-ads.json" in the app's data folder, which the
// developer writes (absent: every member's default).
struct MobileAdsSettings {
    // The player lives where advertising consent must be asked for: the consent form shows until
    // a choice is made, and privacy options are required.
    bool consentRequired = false;
    bool failConsentUpdate = false;
    bool failLoads = false;
    bool failShows = false;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("consentRequired", self.consentRequired);
        visit("failConsentUpdate", self.failConsentUpdate);
        visit("failLoads", self.failLoads);
        visit("failShows", self.failShows);
    }

    // The defaults when the file is absent; a file that does not read as settings is reported and
    // the defaults are used.
    static MobileAdsSettings LoadFile(const std::string& path);
};

}  // namespace Platform::Services
