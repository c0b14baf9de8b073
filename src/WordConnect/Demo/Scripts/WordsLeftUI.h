#pragma once

#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

namespace Vyn::WordConnect::Demo {

// How many words of the crossword are still to be found.
class WordsLeftUI : public StateUpdateUI {
public:
    ENGINE_COMPONENT(WordsLeftUI)

    void UpdateUI(const WordConnectState& state) override;
    void SetTextField(Engine::TextLabel* textField) { _textField = textField; }

private:
    Engine::Ref<Engine::TextLabel> _textField;
};

}  // namespace Vyn::WordConnect::Demo
