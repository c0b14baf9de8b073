/*
 * Turns key presses into a focus over the level buttons and a press of the focused one. Update
 * redraws the focus each frame and, while the screen is uncovered, hands the keys that went down
 * to PressKey, which moves, changes page or presses and then redraws. The place of the focus is
 * held by _focus, an index into the page's buttons, and by _onEntry, which overrides it while the
 * entry above has the focus. SetParts has to come before the first Update or PressKey, since the
 * button list is read through _levelSelect.
 */
#include "MinigameBase/Runtime/LevelSelect/LevelSelectKeyboard.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <array>

namespace Vyn::MinigameBase::LevelSelect {

using Engine::KeyCode;

void LevelSelectKeyboard::SetParts(LevelSelect* levelSelect, Engine::RectTransform* screen, Engine::GridLayoutGroup* grid)
{
    _levelSelect = levelSelect;
    _screen = screen;
    _grid = grid;
}

void LevelSelectKeyboard::SetEntryAbove(Engine::Button* entry, Engine::GameObject* focusMark)
{
    _entry = entry;
    _entryFocusMark = focusMark;
}

// At least 1, so that a vertical step is never zero, even without a grid.
int LevelSelectKeyboard::Columns() const { return _grid ? std::max(1, _grid->constraintCount()) : 1; }

bool LevelSelectKeyboard::IsListening() const
{
    const Engine::EventSystem* events = Engine::EventSystem::current();
    return _levelSelect && _screen && events && events->IsUncovered(*_screen);
}

void LevelSelectKeyboard::Update()
{
    // A rebuilt page has new buttons: the focus moves onto them.
    ShowFocus();
    constexpr std::array keys{KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow,
                              KeyCode::PageUp,    KeyCode::PageDown,   KeyCode::Return,  KeyCode::KeypadEnter};
    if (std::none_of(keys.begin(), keys.end(), [](KeyCode key) { return Engine::Input::GetKeyDown(key); }) || !IsListening())
        return;
    for (const KeyCode key : keys) {
        if (Engine::Input::GetKeyDown(key))
            PressKey(key);
    }
}

void LevelSelectKeyboard::PressKey(KeyCode key)
{
    switch (key) {
    case KeyCode::LeftArrow:
        if (!_onEntry)
            MoveFocus(-1, true);
        break;
    case KeyCode::RightArrow:
        if (!_onEntry)
            MoveFocus(1, true);
        break;
    case KeyCode::UpArrow: MoveVertically(-1); break;
    case KeyCode::DownArrow: MoveVertically(1); break;
    case KeyCode::PageUp: ChangePage(-1); break;
    case KeyCode::PageDown: ChangePage(1); break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter: PressFocused(); break;
    default: break;
    }
    ShowFocus();
}

bool LevelSelectKeyboard::EntryUsable() const
{
    return _entry && _entry->gameObject()->activeInHierarchy() && _entry->IsInteractable();
}

// Up from the first row goes to the entry above the levels; Down from it comes back.
void LevelSelectKeyboard::MoveVertically(int direction)
{
    // _focus is left alone while the entry has the focus, which is how Down returns to the same
    // button.
    if (_onEntry) {
        _onEntry = direction < 0;
        return;
    }
    // With 4 columns, Up from button 2 goes to the entry, while Up from button 5 moves to 1. At −1
    // the test fails and MoveFocus shows the first button instead.
    if (direction < 0 && _focus >= 0 && _focus < Columns() && EntryUsable()) {
        _onEntry = true;
        return;
    }
    // With 4 columns and 9 buttons, Down from 5 aims at 9, past the last index 8, and the focus
    // stays.
    MoveFocus(direction * Columns(), false);
}

void LevelSelectKeyboard::PressFocused() const
{
    if (_onEntry) {
        if (EntryUsable())
            _entry->onClick().Raise();
        return;
    }
    if (LevelButton* button = FocusedButton(); button && button->ClickableButton() && button->ClickableButton()->IsInteractable())
        button->ClickableButton()->onClick().Raise();
}

int LevelSelectKeyboard::ButtonCount() const { return static_cast<int>(_levelSelect->LevelButtons().size()); }

LevelButton* LevelSelectKeyboard::FocusedButton() const
{
    // The index can lie past the end when a page has fewer buttons than the one before: index 11
    // on a page of 5 gives null, and Enter does nothing.
    if (_focus < 0 || _focus >= ButtonCount())
        return nullptr;
    return _levelSelect->LevelButtons()[static_cast<size_t>(_focus)].get();
}

// The first key shows the focus on the first button; after that keys move it. Past the first or
// last button of a page, left and right go on to the page before or after.
void LevelSelectKeyboard::MoveFocus(int step, bool acrossPages)
{
    if (_focus < 0) {
        _focus = 0;
        return;
    }
    const int target = _focus + step;
    if (target >= 0 && target < ButtonCount()) {
        _focus = target;
        return;
    }
    // ButtonCount is read only after ChangePage has succeeded, so going left lands on the last
    // button of the list as it then stands.
    if (acrossPages && ChangePage(step < 0 ? -1 : 1))
        _focus = step < 0 ? ButtonCount() - 1 : 0;
}

// False when there is no such page or the page shown is still appearing.
bool LevelSelectKeyboard::ChangePage(int direction)
{
    auto* pagination = _levelSelect->PaginationState();
    const int before = pagination->CurrentPage;
    pagination->SetPage(before + direction);
    // SetPage returns nothing, so an unchanged CurrentPage is the sign that it refused.
    if (pagination->CurrentPage == before)
        return false;
    _focus = std::max(_focus, 0);
    return true;
}

void LevelSelectKeyboard::ShowFocus() const
{
    const auto& buttons = _levelSelect->LevelButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i])
            buttons[i]->SetFocused(!_onEntry && static_cast<int>(i) == _focus);
    }
    if (_entryFocusMark && _entryFocusMark->activeSelf() != _onEntry)
        _entryFocusMark->SetActive(_onEntry);
}

}  // namespace Vyn::MinigameBase::LevelSelect
