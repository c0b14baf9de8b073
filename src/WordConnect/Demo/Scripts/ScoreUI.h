#pragma once

#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

#include <string>

namespace Vyn::WordConnect::Demo {

// The points of the level so far: word points plus streak bonus.
class ScoreUI : public StateUpdateUI {
public:
    ENGINE_COMPONENT(ScoreUI)

    void UpdateUI(const WordConnectState& state) override;
    void SetText(const std::string& text);
    void SetTextField(Engine::TextLabel* textField) { _textField = textField; }

private:
    Engine::Ref<Engine::TextLabel> _textField;
};

}  // namespace Vyn::WordConnect::Demo
