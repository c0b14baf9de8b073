/*
 * Declares a draggable handle that listens to the Drag event it inherits and keeps the references
 * its movement needs.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/Handles/Handle.h"

#include <string>

namespace Vyn::MinigameBase::Handles {

// A handle that moves its own element with the pointer's drag.
class MoveHandle : public Handle {
public:
    ENGINE_COMPONENT(MoveHandle)

    static std::string NotInCanvasWarning(const std::string& objectName);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(Engine::PointerEventData& eventData);

    // Empty when the transform is not a RectTransform; Move then leaves the element alone.
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Canvas> _canvasHolder;
};

}  // namespace Vyn::MinigameBase::Handles
