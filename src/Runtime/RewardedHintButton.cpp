/*
 * Mirrors the ads service in the hint control: Refresh copies its status text and readiness to
 * whichever parts are present, and Press passes the request on.
 */
#include "Runtime/RewardedHintButton.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "Runtime/KorvelAdsService.h"

namespace Korvel::WordConnect {

void RewardedHintButton::SetStatusParts(Engine::TextLabel* statusLabel, Engine::CanvasGroup* group)
{
    statusLabel_ = statusLabel;
    group_ = group;
}

bool RewardedHintButton::Shown(const KorvelAdsService& ads) const { return ads.AdsEnabled(); }

void RewardedHintButton::Refresh(const KorvelAdsService& ads)
{
    // Read once, so that the button and the alpha agree; ShowRewardedHint checks readiness again
    // on the press.
    const bool ready = ads.Ready();
    if (statusLabel_)
        statusLabel_->SetText(ads.Status());
    if (Engine::Button* button = ControlButton())
        button->SetInteractable(ready);
    if (group_)
        group_->SetAlpha(ready ? 1.0f : unavailableAlpha);
}

void RewardedHintButton::Press(KorvelAdsService& ads) { ads.ShowRewardedHint(); }

}  // namespace Korvel::WordConnect
