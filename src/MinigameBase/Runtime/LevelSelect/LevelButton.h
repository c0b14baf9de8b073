#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

#include <cstdint>
#include <vector>

namespace Vyn::MinigameBase::LevelSelect {

// One level's button on the level select: its number, 0 to 3 stars, or a lock.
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

    Engine::Button* ClickableButton() const { return _button.get(); }
    Engine::TextLabel* LevelNumberText() const { return _levelNumberText.get(); }
    Engine::Image* LockImage() const { return _lock.get(); }
    Engine::GameObject* StarsParent() const { return _starsParent.get(); }
    Engine::GameObject* UnavailableMark() const { return _unavailableMark.get(); }
    bool IsResumable() const { return _resumableMark && _resumableMark->activeSelf(); }
    bool IsFocused() const { return _focusMark && _focusMark->activeSelf(); }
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
    int32_t _levelNumber = 0;
};

}  // namespace Vyn::MinigameBase::LevelSelect
