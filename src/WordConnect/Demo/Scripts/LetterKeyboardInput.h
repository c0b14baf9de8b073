#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <optional>
#include <string_view>

namespace Vyn::WordConnect::Demo {

// The letter wheel from the keyboard, while the level is in play and nothing covers the wheel:
// a typed letter selects the matching unused wheel letter (the exact letter first; else the one
// letter whose base letter matches, marks removed, when exactly one such is unused), Backspace
// takes the last letter back, Enter submits and Space shuffles. Typed text arrives composed from
// the input method (Vietnamese letters with their marks).
class LetterKeyboardInput : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(LetterKeyboardInput)

    void SetWheel(LetterInputUI* wheel) { _wheel = wheel; }

    void TypeLetter(char16_t letter);
    // The wheel letter a typed letter selects in the state of play, if any.
    std::optional<LetterInput> LetterFor(char16_t typed) const;
    // The level is in play and nothing covers the wheel: it takes keys.
    bool IsListening() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsLevelInPlay() const;
    void TypeText(std::string_view utf8);
    void PressKey(Engine::KeyCode key);

    Engine::Ref<WordConnectManager> _controller;
    Engine::Ref<LetterInputUI> _wheel;
};

}  // namespace Vyn::WordConnect::Demo
