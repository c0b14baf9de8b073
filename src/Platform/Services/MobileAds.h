#pragma once

#include "Platform/Services/IConsentInformation.h"
#include "Platform/Services/IMobileAds.h"

#include <memory>

namespace Platform::Services {

// The mobile ads SDK and its consent component of the running platform: on the desktop the
// settings-driven stand-in (made on first use), unless a test or tool put others in their place
// (until the engine resets).
class MobileAds {
public:
    static IMobileAds& Current();
    static IConsentInformation& Consent();
    static void SetCurrent(std::shared_ptr<IMobileAds> ads, std::shared_ptr<IConsentInformation> consent);
};

}  // namespace Platform::Services
