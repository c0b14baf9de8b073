#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Korvel::WordConnect {

class KorvelAdsService;

// A game-screen control of the ads service: its content shows only while the service wants it
// shown (never while ads are off or there is no service), and its button hands the press to the
// service. The component sits on the parent of the content, so it keeps watching while hidden.
class AdControl : public Engine::Behaviour {
public:
    void SetParts(Engine::GameObject* content, Engine::Button* button);
    Engine::GameObject* Content() const { return content_.get(); }
    Engine::Button* ControlButton() const { return button_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual bool Shown(const KorvelAdsService& ads) const = 0;
    // Brings the shown content up to date.
    virtual void Refresh(const KorvelAdsService& /*ads*/) {}
    virtual void Press(KorvelAdsService& ads) = 0;

private:
    void OnClick();

    Engine::Ref<Engine::GameObject> content_;
    Engine::Ref<Engine::Button> button_;
};

}  // namespace Korvel::WordConnect
