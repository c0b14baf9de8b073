#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"

namespace Vyn::MinigameBase::UI {

// The active profile's coin balance, redrawn whenever the wallet or the profile changes.
class CoinBalanceUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(CoinBalanceUI)

    void SetTextField(Engine::TextLabel* textField) { _textField = textField; }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::TextLabel> _textField;
};

}  // namespace Vyn::MinigameBase::UI
