/*
 * Takes visibility and the press action straight from the ads service, keeping no state here.
 */
#include "Runtime/PrivacyOptionsButton.h"

#include "Runtime/KorvelAdsService.h"

namespace Korvel::WordConnect {

bool PrivacyOptionsButton::Shown(const KorvelAdsService& ads) const { return ads.PrivacyRequired(); }

void PrivacyOptionsButton::Press(KorvelAdsService& ads) { ads.ShowPrivacyOptions(); }

}  // namespace Korvel::WordConnect
