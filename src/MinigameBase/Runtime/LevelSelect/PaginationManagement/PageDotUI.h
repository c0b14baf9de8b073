/*
 * Declares a page dot whose width and colour tell whether its page is shown. Whoever creates it
 * sets Index and listens to OnClick, and SetDotActive moves it between the two looks. The image
 * and button must be set before the colour or the active state is touched, as neither is checked
 * there.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

// One page dot: wide and in the active colour for the page shown, pressable for the others.
class PageDotUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(PageDotUI)

    static constexpr float ActiveWidth = 68.0f;
    // Equal to Height, so an inactive dot is 30 by 30, while the active one is 68 by 30.
    static constexpr float InactiveWidth = 30.0f;
    static constexpr float Height = 30.0f;
    static constexpr float WidthSeconds = 0.2f;

    void SetParts(Engine::Image* image, Engine::Button* button, Engine::Color activeColor, Engine::Color inactiveColor);

    // The value OnClick is raised with; PageSelectorUI sets it to the dot's page, counted from 0.
    int Index = 0;
    Engine::Event<int> OnClick;

    Engine::Color Color() const { return _image->color(); }
    void SetColor(Engine::Color color) { _image->SetColor(color); }
    // The cast is unchecked: the dot has to sit on an object whose transform is a RectTransform.
    Engine::RectTransform* RectTransform() const { return static_cast<Engine::RectTransform*>(transform()); }
    Engine::Button* DotButton() const { return _button.get(); }

    void SetDotActive(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Button> _button;
    Engine::Color _activeColor = Engine::Color::White();
    Engine::Color _inactiveColor = Engine::Color::White();
    Engine::RoutineHandle _activeAnimation;
};

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
