/*
 * Turns keyboard events into controller calls and shuffles of the wheel. Update tells the engine
 * whether to listen for typing, then passes text to TypeText and other keys to PressKey; TypeText
 * leads through TypeLetter to LetterFor, which picks the wheel letter. These methods use
 * _controller and _wheel directly and rely on the IsLevelInPlay check that Update makes before the
 * first event and again after each one.
 */
#include "WordConnect/Demo/Scripts/LetterKeyboardInput.h"

#include "Engine/Core/Text.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

void LetterKeyboardInput::OnEnable() { _controller = WordConnectManager::Instance(); }

void LetterKeyboardInput::OnDisable() { Engine::Input::ListenForTyping(false); }

bool LetterKeyboardInput::IsLevelInPlay() const
{
    return _controller && _controller->IsGameActive() && !_controller->IsPaused() && _wheel && !_wheel->LetterInputs().empty();
}

bool LetterKeyboardInput::IsListening() const
{
    if (!IsLevelInPlay())
        return false;
    // Whatever lies over the wheel (a panel, the menu, the level select) has the keys.
    const Engine::EventSystem* events = Engine::EventSystem::current();
    // The first button stands for the whole wheel in the cover test.
    const auto& first = _wheel->LetterInputs().front();
    return events && first && events->IsUncovered(*first->Rect());
}

void LetterKeyboardInput::Update()
{
    // Depends on the level alone, so listening stays on while a panel covers the wheel; the events
    // are then dropped below.
    Engine::Input::ListenForTyping(IsLevelInPlay());
    const auto& events = Engine::Input::keyboardEvents();
    if (events.empty() || !IsListening())
        return;
    for (const Engine::KeyboardEvent& event : events) {
        if (event.type == Engine::KeyboardEvent::Type::Text)
            TypeText(event.text);
        else
            PressKey(event.key);
        if (!IsLevelInPlay())
            return;  // the last word finished the level
    }
}

void LetterKeyboardInput::TypeText(std::string_view utf8)
{
    // Composition lets one code unit stand for a marked letter: e followed by U+0301 becomes é. A
    // typed space is no letter, so the Space key acts only through PressKey.
    for (const char16_t unit : Engine::Text::NormalizeNfc(Engine::Text::ToUtf16(utf8))) {
        if (Engine::Text::IsLetter(unit))
            TypeLetter(unit);
    }
}

void LetterKeyboardInput::PressKey(Engine::KeyCode key)
{
    switch (key) {
    case Engine::KeyCode::Backspace: _controller->RemoveLastLetterInput(); break;
    case Engine::KeyCode::Return:
    case Engine::KeyCode::KeypadEnter: _controller->SubmitWord(); break;
    case Engine::KeyCode::Space:
        if (_controller->WordConnectState()->CurrentWordInput.empty())  // as the shuffle button shows
            _wheel->ShuffleLetterInputs(LetterInputUI::SHUFFLE_ANIMATION_DURATION);
        break;
    default: break;
    }
}

std::optional<LetterInput> LetterKeyboardInput::LetterFor(char16_t typed) const
{
    const std::vector<LetterInput>& letters = _controller->AvailableLetters();
    const std::vector<LetterInput>& selection = _controller->WordConnectState()->CurrentWordInput;
    // Letters already in the selection cannot be chosen again.
    std::vector<LetterInput> unused;
    std::copy_if(letters.begin(), letters.end(), std::back_inserter(unused), [&selection](const LetterInput& letter) {
        return std::find(selection.begin(), selection.end(), letter) == selection.end();
    });
    const std::u16string wanted(1, typed);
    const auto exact = std::find_if(unused.begin(), unused.end(), [&wanted](const LetterInput& letter) {
        return Engine::Text::EqualsIgnoreCase(std::u16string(1, letter.letter), wanted);
    });
    if (exact != unused.end())
        return *exact;
    // With á as the only unused letter based on a, typing a selects it; with á and à both unused,
    // nothing is selected.
    const char16_t base = Engine::Text::BaseLetter(typed);
    std::vector<LetterInput> alike;
    std::copy_if(unused.begin(), unused.end(), std::back_inserter(alike),
                 [base](const LetterInput& letter) { return Engine::Text::BaseLetter(letter.letter) == base; });
    if (alike.size() == 1)
        return alike.front();
    return std::nullopt;  // none, or too many to tell which
}

void LetterKeyboardInput::TypeLetter(char16_t letter)
{
    if (const std::optional<LetterInput> chosen = LetterFor(letter))
        _controller->HandleLetterInput(*chosen);
}

}  // namespace Vyn::WordConnect::Demo
