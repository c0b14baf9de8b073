#pragma once

#include "Runtime/AdControl.h"

namespace Engine {
class CanvasGroup;
class TextLabel;
}  // namespace Engine

namespace Korvel::WordConnect {

// The rewarded-hint control: shown while ads are enabled, it shows the service's status line, can
// be pressed (and is drawn fully) only while an ad is ready, and asks for the rewarded hint.
class RewardedHintButton final : public AdControl {
public:
    ENGINE_COMPONENT(RewardedHintButton)

    static constexpr float unavailableAlpha = 0.45f;

    void SetStatusParts(Engine::TextLabel* statusLabel, Engine::CanvasGroup* group);

protected:
    bool Shown(const KorvelAdsService& ads) const override;
    void Refresh(const KorvelAdsService& ads) override;
    void Press(KorvelAdsService& ads) override;

private:
    Engine::Ref<Engine::TextLabel> statusLabel_;
    Engine::Ref<Engine::CanvasGroup> group_;
};

}  // namespace Korvel::WordConnect
