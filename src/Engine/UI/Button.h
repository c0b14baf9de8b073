#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/Core/Event.h"

namespace Engine {

// A selectable that raises onClick when it is clicked (pressed and released over it with the
// primary button) while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_COMPONENT(Button)

    Event<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> onClick_;
};

}  // namespace Engine
