#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vyn::MinigameBase::LevelSelect {

// One level's button on the level select: its number, 0 to 3 stars, or a lock, and the name of its
// chapter where the chapter begins.
class LevelButton : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(LevelButton)

    Engine::Event<> Pressed;
    Engine::Event<LevelButton*> PressedThis;

    void SetParts(Engine::TextLabel* levelNumberText, Engine::GameObject* starsParent, std::vector<Engine::Image*> stars,
                  Engine::Image* lockImage, Engine::Button* button);
    void SetUnavailableMark(Engine::GameObject* mark) { _unavailableMark = mark; }
    void SetResumableMark(Engine::GameObject* mark) { _resumableMark = mark; }
    void SetFocusMark(Engine::GameObject* mark) { _focusMark = mark; }
    // The tag that names the chapter over the button; its label holds the name.
    void SetChapterTag(Engine::GameObject* tag, Engine::TextLabel* name);

    int32_t LevelNumber() const { return _levelNumber; }
    void SetLevelNumber(int32_t levelNumber);
    void SetLocked(bool state);
    void SetStarsAmount(int amount);
    // A level the game cannot play: its mark in place of stars and lock, and no press.
    void SetUnavailable(bool state);
    // A level left unfinished: its mark beside the stars.
    void SetResumable(bool state);
    // The keyboard's focus: its mark around the button.
    void SetFocused(bool state);
    // Shows the chapter's name on the tag; an empty name hides the tag.
    void SetChapterName(const std::string& name);

    Engine::Button* ClickableButton() const { return _button.get(); }
    Engine::TextLabel* LevelNumberText() const { return _levelNumberText.get(); }
    Engine::Image* LockImage() const { return _lock.get(); }
    Engine::GameObject* StarsParent() const { return _starsParent.get(); }
    Engine::GameObject* UnavailableMark() const { return _unavailableMark.get(); }
    bool IsResumable() const { return _resumableMark && _resumableMark->activeSelf(); }
    bool IsFocused() const { return _focusMark && _focusMark->activeSelf(); }
    Engine::GameObject* ChapterTag() const { return _chapterTag.get(); }
    Engine::TextLabel* ChapterNameText() const { return _chapterName.get(); }
    // Stars shown (0 while locked).
    int ShownStars() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();

    Engine::Ref<Engine::TextLabel> _levelNumberText;
    Engine::Ref<Engine::GameObject> _starsParent;
    std::vector<Engine::Ref<Engine::Image>> _stars;
    Engine::Ref<Engine::Image> _lock;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _unavailableMark;
    Engine::Ref<Engine::GameObject> _resumableMark;
    Engine::Ref<Engine::GameObject> _focusMark;
    Engine::Ref<Engine::GameObject> _chapterTag;
    Engine::Ref<Engine::TextLabel> _chapterName;
    int32_t _levelNumber = 0;
};

}  // namespace Vyn::MinigameBase::LevelSelect
