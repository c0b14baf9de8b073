/*
 * Declares a wheel button that holds its parts, colours and running animations, while its owner
 * decides when it is highlighted or moved. SetParts has to come before the methods that draw or
 * animate, since these dereference the parts.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Vyn::WordConnect::Demo {

// One round button of the letter wheel: its letter, the highlight disc behind a selected letter,
// and the animations of highlighting and of moving to a new place.
class LetterInputButton : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(LetterInputButton)

    void SetColors(Engine::Color backgroundColor, Engine::Color textColor);
    // SetColors only stores the colours; this call puts them on the disc and the letter.
    void UpdateColors();
    void SetInputLetterText(char16_t letter);
    void AnimateScale();
    void AnimateTextColor();
    void AnimateShuffle(float animationDuration, Engine::Vector2 newPosition);

    Engine::RectTransform* Rect() const { return _rectTransform.get(); }
    Engine::Image* Background() const { return _background.get(); }
    Engine::TextLabel* Text() const { return _text.get(); }
    Engine::EventTrigger* Trigger() const { return _eventTrigger.get(); }
    Engine::Color BackgroundColor() const { return _backgroundColor; }
    Engine::Color TextColor() const { return _textColor; }
    void SetParts(Engine::RectTransform* rectTransform, Engine::Image* background, Engine::TextLabel* text,
                  Engine::EventTrigger* eventTrigger);

    // Set by the owner before the highlight animations; changing it alone draws nothing.
    bool IsHighlighted = false;
    // True from the start of AnimateShuffle until its completion callback has placed the button.
    bool IsShuffling = false;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::TextLabel> _text;
    Engine::Ref<Engine::EventTrigger> _eventTrigger;
    // Handles of the latest highlight tweens, kept so that a new one can stop its predecessor.
    Engine::RoutineHandle activeScaleAnimation;
    Engine::RoutineHandle activeColorAnimation;
    float _scaleAnimationDuration = 0.2f;
    float _textAnimationDuration = 0.1f;
    Engine::Color _backgroundColor = Engine::Color::White();
    Engine::Color _textColor = Engine::Color::Black();
};

}  // namespace Vyn::WordConnect::Demo
