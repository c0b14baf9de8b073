/*
 * Shows a letter cell in one of three colour pairs and animates changes of colour and size. The
 * caller sets IsFound or IsHinted first and then calls UpdateColors for an immediate change or
 * AnimateColors for a blend, since both take their target from GetStateColors. The pulse of
 * AnimateLetterCompletion is two AnimateScale calls, the second started by the callback of the
 * first.
 */
#include "WordConnect/Demo/Scripts/LetterTile.h"

#include "Engine/Core/Text.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

using Engine::Color;
using Tweening::Easing;
using Tweening::VynTween;

namespace {

// The function is taken by value, so the coroutine keeps its own copy while it waits after the
// caller has returned.
Engine::Routine AfterDelay(float seconds, std::function<void()> then)
{
    co_await Engine::WaitForSeconds{seconds};
    then();
}

}  // namespace

void LetterTile::SetColors(Color textColor, Color tileColor, Color hintTextColor, Color hintTileColor,
                           Color foundTextColor, Color foundTileColor)
{
    _textColor = textColor;
    _tileColor = tileColor;
    _hintedTextColor = hintTextColor;
    _hintedTileColor = hintTileColor;
    _foundTextColor = foundTextColor;
    _foundTileColor = foundTileColor;
}

std::pair<Color, Color> LetterTile::GetStateColors() const
{
    if (IsFound)
        return {_foundTextColor, _foundTileColor};
    if (IsHinted)
        return {_hintedTextColor, _hintedTileColor};
    return {_textColor, _tileColor};
}

void LetterTile::UpdateColors()
{
    const auto [text, tile] = GetStateColors();
    ApplyColors(text, tile);
}

void LetterTile::ApplyColors(Color textColor, Color tileColor)
{
    if (LetterDisplay)
        LetterDisplay->SetColor(textColor);
    if (BackgroundImage)
        BackgroundImage->SetColor(tileColor);
}

void LetterTile::SetLetter(const std::u16string& letter)
{
    if (LetterDisplay)
        LetterDisplay->SetText(Engine::Text::ToUtf8(Engine::Text::ToUpper(letter)));
}

void LetterTile::AnimateColors(float animationDuration, float animationDelay)
{
    if (animationDelay > 0.0f) {
        // Calls itself again with no delay, so a flag set during the wait still decides the final
        // colours.
        StartRoutine(AfterDelay(animationDelay, [this, animationDuration] { AnimateColors(animationDuration); }));
        return;
    }
    // The fallback colours never show, because ApplyColors skips a missing part.
    const Color startText = LetterDisplay ? LetterDisplay->color() : Color();
    const Color startTile = BackgroundImage ? BackgroundImage->color() : Color();
    const auto [endText, endTile] = GetStateColors();
    auto blend = [this, startText, startTile, endText = endText, endTile = endTile](float value) {
        const float t = std::clamp(value, 0.0f, 1.0f);
        ApplyColors(Color::Lerp(startText, endText, t), Color::Lerp(startTile, endTile, t));
    };
    StartRoutine(VynTween::ValueC(0.0f, 1.0f, animationDuration, 0.0f, Easing::EASE_OUT_EXPO, blend,
                                  [blend] { blend(1.0f); }));
}

void LetterTile::AnimateLetterCompletion(float animationDuration, float animationDelay)
{
    // With a duration of 0.4, a delay of 0.1 and the default scale of 1.2, the tile waits 0.1,
    // grows for 0.2 and shrinks back to 1.0 for 0.2.
    const float half = animationDuration * 0.5f;
    AnimateScale(half, animationDelay, CompletionAnimationScale,
                 [this, half] { AnimateScale(half, 0.0f, 1.0f, nullptr); });
}

void LetterTile::AnimateScale(float animationDuration, float animationDelay, float letterScale,
                              std::function<void()> callback)
{
    // Read at the call, not after the delay, so a change of scale during the wait is not taken
    // into account.
    const Engine::Vector3 start = transform()->localScale();
    const Engine::Vector3 end(letterScale, letterScale, 1.0f);
    auto step = [this, start, end](float value) {
        transform()->SetLocalScale(Engine::Vector3::Lerp(start, end, std::clamp(value, 0.0f, 1.0f)));
    };
    StartRoutine(VynTween::ValueC(0.0f, 1.0f, animationDuration, animationDelay, Easing::EASE_OUT_CUBIC, step,
                                  [this, end, callback = std::move(callback)] {
                                      // Set before the callback, which may start another
                                      // AnimateScale from this scale.
                                      transform()->SetLocalScale(end);
                                      if (callback)
                                          callback();
                                  }));
}

}  // namespace Vyn::WordConnect::Demo
