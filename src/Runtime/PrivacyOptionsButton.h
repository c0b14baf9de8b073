#pragma once

#include "Runtime/AdControl.h"

namespace Korvel::WordConnect {

// The privacy options control: shown while the player must be offered the privacy options; it
// opens the consent component's privacy options form.
class PrivacyOptionsButton final : public AdControl {
public:
    ENGINE_COMPONENT(PrivacyOptionsButton)

protected:
    bool Shown(const KorvelAdsService& ads) const override;
    void Press(KorvelAdsService& ads) override;
};

}  // namespace Korvel::WordConnect
