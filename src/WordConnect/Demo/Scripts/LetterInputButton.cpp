/*
 * Stores the colours of a wheel button and animates its disc, letter colour and place. The owner
 * sets IsHighlighted first and then calls AnimateTextColor and AnimateScale, which read the flag
 * to choose their target. AnimateShuffle holds IsShuffling true for the length of a move, and
 * LetterInputUI tests that flag before it accepts a touch or another shuffle.
 */
#include "WordConnect/Demo/Scripts/LetterInputButton.h"

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Text.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

using Tweening::Easing;
using Tweening::VynTween;

void LetterInputButton::SetColors(Engine::Color backgroundColor, Engine::Color textColor)
{
    _backgroundColor = backgroundColor;
    _textColor = textColor;
}

void LetterInputButton::UpdateColors()
{
    _background->SetColor(_backgroundColor);
    _text->SetColor(_textColor);
}

void LetterInputButton::SetInputLetterText(char16_t letter)
{
    _text->SetText(Engine::Text::ToUtf8(Engine::Text::ToUpper(std::u16string(1, letter))));
}

// Starts from the scale shown now, so a highlight reversed halfway turns back without a jump.
void LetterInputButton::AnimateScale()
{
    // Two running tweens would both write the disc's scale, so the old one stops first.
    activeScaleAnimation.Stop();
    Engine::Transform* disc = _background->transform();
    const Engine::Vector3 start = disc->localScale();
    const Engine::Vector3 end = IsHighlighted ? Engine::Vector3::One() : Engine::Vector3();
    auto step = [disc, start, end](float value) {
        disc->SetLocalScale(Engine::Vector3::Lerp(start, end, std::clamp(value, 0.0f, 1.0f)));
    };
    // The completion callback calls step(1.0f), so the disc ends exactly on its target.
    activeScaleAnimation = StartRoutine(VynTween::ValueC(0.0f, 1.0f, _scaleAnimationDuration, 0.0f,
                                                         Easing::EASE_OUT_EXPO, step, [step] { step(1.0f); }));
}

void LetterInputButton::AnimateTextColor()
{
    activeColorAnimation.Stop();
    Engine::TextLabel* text = _text.get();
    const Engine::Color start = text->color();
    // A highlighted letter is white whatever its stored colour; otherwise it goes back to
    // _textColor.
    const Engine::Color end = IsHighlighted ? Engine::Color::White() : _textColor;
    auto step = [text, start, end](float value) {
        text->SetColor(Engine::Color::Lerp(start, end, std::clamp(value, 0.0f, 1.0f)));
    };
    activeColorAnimation = StartRoutine(VynTween::ValueC(0.0f, 1.0f, _textAnimationDuration, 0.0f,
                                                         Easing::EASE_OUT_EXPO, step, [step] { step(1.0f); }));
}

void LetterInputButton::AnimateShuffle(float animationDuration, Engine::Vector2 newPosition)
{
    IsShuffling = true;
    // The move runs on the shared runner, which outlives the button: its steps end with the button.
    const Engine::Vector2 start = _rectTransform->anchoredPosition();
    const Engine::Delegate<float> step(this, [this, start, newPosition](float value) {
        Rect()->SetAnchoredPosition(Engine::Vector2::Lerp(start, newPosition, std::clamp(value, 0.0f, 1.0f)));
    });
    // The flag drops only after the final position is set, so the next shuffle reads settled
    // positions.
    VynTween::Value(0.0f, 1.0f, animationDuration, Easing::EASE_OUT_CUBIC, step, Engine::Delegate<>(this, [this, step] {
        step(1.0f);
        IsShuffling = false;
    }));
}

void LetterInputButton::SetParts(Engine::RectTransform* rectTransform, Engine::Image* background, Engine::TextLabel* text,
                                 Engine::EventTrigger* eventTrigger)
{
    _eventTrigger = eventTrigger;
    _rectTransform = rectTransform;
    _background = background;
    _text = text;
}

}  // namespace Vyn::WordConnect::Demo
