#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/LevelSelect/LevelButton.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"

namespace Vyn::MinigameBase::LevelSelect {

// The level select from the keyboard, while it is on screen and uncovered: the arrow keys move a
// visible focus over the page's level buttons (left and right go on to the previous or next page
// at the ends of a page), Page Up and Page Down change pages, Enter presses the focused button.
// The focus appears with the first key. Up from the first row reaches the entry above the levels
// (the daily puzzle's), and Down goes back to the button it came from.
class LevelSelectKeyboard : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(LevelSelectKeyboard)

    // `screen` is the rectangle that must be uncovered; `grid` lays out the buttons (its column
    // count is a row, whatever the screen's shape made it).
    void SetParts(LevelSelect* levelSelect, Engine::RectTransform* screen, Engine::GridLayoutGroup* grid);
    // The button above the levels, and the mark shown while it has the focus.
    void SetEntryAbove(Engine::Button* entry, Engine::GameObject* focusMark);

    void PressKey(Engine::KeyCode key);
    // The position of the focused button on its page, or −1 before any key.
    int FocusIndex() const { return _focus; }
    LevelButton* FocusedButton() const;
    bool EntryFocused() const { return _onEntry; }
    bool IsListening() const;

protected:
    void Update() override;

private:
    void MoveFocus(int step, bool acrossPages);
    void MoveVertically(int direction);
    bool EntryUsable() const;
    void PressFocused() const;
    bool ChangePage(int direction);
    int ButtonCount() const;
    int Columns() const;
    void ShowFocus() const;

    Engine::Ref<LevelSelect> _levelSelect;
    Engine::Ref<Engine::RectTransform> _screen;
    Engine::Ref<Engine::GridLayoutGroup> _grid;
    Engine::Ref<Engine::Button> _entry;
    Engine::Ref<Engine::GameObject> _entryFocusMark;
    int _focus = -1;
    bool _onEntry = false;
};

}  // namespace Vyn::MinigameBase::LevelSelect
