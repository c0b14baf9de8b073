/*
 * Holds the ads and consent objects of the process. By default both pointers share one
 * DesktopMobileAds, so the two interfaces work on the same settings, choice and worker; a reset
 * hook drops both.
 */
#include "Platform/Services/MobileAds.h"

#include "Engine/Core/Application.h"
#include "Platform/Services/DesktopMobileAds.h"

namespace Platform::Services {
namespace {

struct Registry {
    std::shared_ptr<IMobileAds> ads;
    std::shared_ptr<IConsentInformation> consent;
    Registry()
    {
        Engine::Application::AddResetHook([this] {
            ads.reset();
            consent.reset();
        });
    }

    void EnsureDesktop()
    {
        // One missing half replaces both: after SetCurrent with ads but a null consent, the next
        // Current or Consent discards those ads too, so replacements have to be set as a pair.
        if (ads && consent)
            return;
        auto desktop = DesktopMobileAds::FromDataFolder();
        ads = desktop;
        consent = desktop;
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

IMobileAds& MobileAds::Current()
{
    registry().EnsureDesktop();
    return *registry().ads;
}

IConsentInformation& MobileAds::Consent()
{
    registry().EnsureDesktop();
    return *registry().consent;
}

void MobileAds::SetCurrent(std::shared_ptr<IMobileAds> ads, std::shared_ptr<IConsentInformation> consent)
{
    registry().ads = std::move(ads);
    registry().consent = std::move(consent);
}

}  // namespace Platform::Services
