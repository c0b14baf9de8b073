#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

#include <functional>
#include <utility>

namespace Vyn::WordConnect::Demo {

// One letter cell of the grid: an upper-case letter shown in its regular, hinted or found colours,
// with the colour blend and the pulse that mark a change.
class LetterTile : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(LetterTile)

    void SetColors(Engine::Color textColor, Engine::Color tileColor, Engine::Color hintTextColor,
                   Engine::Color hintTileColor, Engine::Color foundTextColor, Engine::Color foundTileColor);
    void UpdateColors();
    // (text colour, tile colour) of the current state; found wins over hinted.
    std::pair<Engine::Color, Engine::Color> GetStateColors() const;
    void SetLetter(const std::u16string& letter);

    // After `animationDelay` the blend starts from the colours shown then.
    void AnimateColors(float animationDuration, float animationDelay = 0.0f);
    void AnimateLetterCompletion(float animationDuration, float animationDelay);
    void AnimateScale(float animationDuration, float animationDelay, float letterScale, std::function<void()> callback);

    Engine::Ref<Engine::TextLabel> LetterDisplay;
    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    bool IsHinted = false;
    bool IsFound = false;
    float CompletionAnimationScale = 1.2f;

private:
    void ApplyColors(Engine::Color textColor, Engine::Color tileColor);

    Engine::Color _textColor;
    Engine::Color _tileColor;
    Engine::Color _hintedTextColor;
    Engine::Color _hintedTileColor;
    Engine::Color _foundTextColor;
    Engine::Color _foundTileColor;
};

}  // namespace Vyn::WordConnect::Demo
