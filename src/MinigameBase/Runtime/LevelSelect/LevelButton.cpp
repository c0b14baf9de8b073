/*
 * Shows one level's state by switching parts of a button on and off, and passes its clicks on as
 * events. Parts that were not set are skipped, so a button may lack some of them. The state
 * setters overwrite one another's stars, lock and interactability, so their order matters: stars
 * first, then the lock, then unavailability.
 */
#include "MinigameBase/Runtime/LevelSelect/LevelButton.h"

#include <string>

namespace Vyn::MinigameBase::LevelSelect {

void LevelButton::SetParts(Engine::TextLabel* levelNumberText, Engine::GameObject* starsParent, std::vector<Engine::Image*> stars,
                           Engine::Image* lockImage, Engine::Button* button)
{
    _levelNumberText = levelNumberText;
    _starsParent = starsParent;
    _stars.assign(stars.begin(), stars.end());
    _lock = lockImage;
    _button = button;
}

void LevelButton::SetChapterTag(Engine::GameObject* tag, Engine::TextLabel* name)
{
    _chapterTag = tag;
    _chapterName = name;
}

void LevelButton::OnEnable()
{
    // Subscribes only to a button already set, so SetParts has to come before the component is
    // enabled.
    if (_button)
        _button->onClick().Subscribe(this, &LevelButton::Clicked);
}

void LevelButton::OnDisable()
{
    if (_button)
        _button->onClick().Unsubscribe(this, &LevelButton::Clicked);
}

void LevelButton::Clicked()
{
    Pressed.Raise();
    PressedThis.Raise(this);
}

void LevelButton::SetLevelNumber(int32_t levelNumber)
{
    _levelNumber = levelNumber;
    if (_levelNumberText)
        _levelNumberText->SetText(std::to_string(levelNumber));
}

// Hides the stars' parent but leaves each star's own state as it was.
void LevelButton::SetLocked(bool state)
{
    if (_lock)
        _lock->gameObject()->SetActive(state);
    if (_starsParent)
        _starsParent->SetActive(!state);
    if (_button)
        _button->SetInteractable(!state);
}

void LevelButton::SetStarsAmount(int amount)
{
    // Giving stars also unlocks the button, so a locked level needs SetLocked(true) after this
    // call.
    SetLocked(false);
    if (_starsParent)
        _starsParent->SetActive(true);
    for (size_t i = 0; i < _stars.size(); ++i) {
        // With amount 2, stars 0 and 1 are shown and star 2 is hidden; 0 hides them all.
        if (_stars[i])
            _stars[i]->gameObject()->SetActive(static_cast<int>(i) < amount);
    }
}

void LevelButton::SetUnavailable(bool state)
{
    if (_unavailableMark)
        _unavailableMark->SetActive(state);
    // Clearing the state only hides the mark; stars, lock and interactability come back through
    // SetLocked or SetStarsAmount.
    if (!state)
        return;
    if (_lock)
        _lock->gameObject()->SetActive(false);
    if (_starsParent)
        _starsParent->SetActive(false);
    if (_button)
        _button->SetInteractable(false);
}

void LevelButton::SetResumable(bool state)
{
    if (_resumableMark)
        _resumableMark->SetActive(state);
}

void LevelButton::SetFocused(bool state)
{
    if (_focusMark && _focusMark->activeSelf() != state)
        _focusMark->SetActive(state);
}

void LevelButton::SetChapterName(const std::string& name)
{
    if (_chapterName)
        _chapterName->SetText(name);
    if (_chapterTag)
        _chapterTag->SetActive(!name.empty());
}

int LevelButton::ShownStars() const
{
    // Checked first because a locked button's stars may still be active under their hidden parent.
    if (!_starsParent || !_starsParent->activeSelf())
        return 0;
    int shown = 0;
    for (const auto& star : _stars)
        shown += star && star->gameObject()->activeSelf() ? 1 : 0;
    return shown;
}

}  // namespace Vyn::MinigameBase::LevelSelect
