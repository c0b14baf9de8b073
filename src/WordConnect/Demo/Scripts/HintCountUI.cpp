#include "WordConnect/Demo/Scripts/HintCountUI.h"

#include <string>

namespace Vyn::WordConnect::Demo {

void HintCountUI::ShowBalance(int32_t balance, bool available)
{
    _textField->SetText(std::to_string(balance));
    _hintButton->SetInteractable(available);
    _canvasGroup->SetAlpha(available ? 1.0f : UnavailableOpacity);
}

void HintCountUI::SetParts(Engine::TextLabel* textField, Engine::Button* hintButton, Engine::CanvasGroup* canvasGroup)
{
    _textField = textField;
    _hintButton = hintButton;
    _canvasGroup = canvasGroup;
}

}  // namespace Vyn::WordConnect::Demo
