/*
 * Shows the word being spelled in a bubble and hides the bubble through its alpha. Enabling starts
 * it hidden, and each UpdateUI converts the current input to UTF-8, sets the text and picks the
 * alpha.
 */
#include "WordConnect/Demo/Scripts/SpelledWordUI.h"

#include "Engine/Core/Text.h"

#include <algorithm>
#include <cctype>

namespace Vyn::WordConnect::Demo {
namespace {

bool IsBlank(const std::string& text)
{
    // Empty text counts as blank too. The unsigned parameter matters, as isspace is undefined for
    // the negative values UTF-8 bytes can have as plain char.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void SpelledWordUI::OnEnable()
{
    StateUpdateUI::OnEnable();
    _canvasGroup->SetAlpha(0.0f);
}

void SpelledWordUI::UpdateUI(const WordConnectState& state)
{
    const std::string word = Engine::Text::ToUtf8(state.GetCurrentWordInput());
    SetText(word);
    _canvasGroup->SetAlpha(IsBlank(word) ? 0.0f : 1.0f);
}

void SpelledWordUI::SetText(const std::string& text) { _textField->SetText(text); }

void SpelledWordUI::SetColor(Engine::Color backgroundColor) { _background->SetColor(backgroundColor); }

void SpelledWordUI::SetParts(Engine::TextLabel* textField, Engine::Image* background, Engine::CanvasGroup* canvasGroup)
{
    _textField = textField;
    _background = background;
    _canvasGroup = canvasGroup;
}

}  // namespace Vyn::WordConnect::Demo
