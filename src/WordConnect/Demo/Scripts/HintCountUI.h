#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

#include <cstdint>

namespace Vyn::WordConnect::Demo {

// A hint button with its remaining count: usable and opaque while the hint is available, greyed
// to half opacity and not interactable otherwise.
class HintCountUI : public StateUpdateUI {
public:
    static constexpr float UnavailableOpacity = 0.5f;

    void SetParts(Engine::TextLabel* textField, Engine::Button* hintButton, Engine::CanvasGroup* canvasGroup);
    Engine::Button* HintButton() const { return _hintButton.get(); }

protected:
    void ShowBalance(int32_t balance, bool available);

private:
    Engine::Ref<Engine::TextLabel> _textField;
    Engine::Ref<Engine::Button> _hintButton;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Vyn::WordConnect::Demo
