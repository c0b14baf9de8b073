#pragma once

#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

namespace Vyn::WordConnect::Demo {

// The bonus counter: how many of the level's bonus words have been found, this play and before.
class BonusWordsUI : public StateUpdateUI {
public:
    ENGINE_COMPONENT(BonusWordsUI)

    static constexpr float PopScale = 1.3f;
    static constexpr float PopSeconds = 0.3f;

    void UpdateUI(const WordConnectState& state) override;
    void SetTextField(Engine::TextLabel* textField) { _textField = textField; }
    // A word has just landed on the counter.
    void Pop();

private:
    Engine::Ref<Engine::TextLabel> _textField;
};

}  // namespace Vyn::WordConnect::Demo
