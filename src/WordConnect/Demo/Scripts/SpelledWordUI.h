/*
 * Declares a state-driven bubble made of a label, a background and a canvas group that hides them
 * together.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

#include <string>

namespace Vyn::WordConnect::Demo {

// The bubble with the word being spelled; invisible while nothing is selected.
class SpelledWordUI : public StateUpdateUI {
public:
    ENGINE_COMPONENT(SpelledWordUI)

    void UpdateUI(const WordConnectState& state) override;
    void SetText(const std::string& text);
    void SetColor(Engine::Color backgroundColor);
    // Call before the component is enabled, since OnEnable already uses the canvas group.
    void SetParts(Engine::TextLabel* textField, Engine::Image* background, Engine::CanvasGroup* canvasGroup);

protected:
    void OnEnable() override;

private:
    // These three are used without a null test, so all of them must be set.
    Engine::Ref<Engine::TextLabel> _textField;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Vyn::WordConnect::Demo
