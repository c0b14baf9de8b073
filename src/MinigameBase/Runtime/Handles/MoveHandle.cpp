/*
 * Moves a UI element with the drag, in a way that depends on how its canvas is rendered. Awake
 * finds the element's rect and Start its canvas, while the Drag subscription lasts only as long as
 * the component is enabled. Move needs both references and does nothing until they are there.
 */
#include "MinigameBase/Runtime/Handles/MoveHandle.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Vyn::MinigameBase::Handles {

std::string MoveHandle::NotInCanvasWarning(const std::string& objectName)
{
    return "The handle '" + objectName + "' is not present in a canvas. Input to the handle may be ignored.";
}

void MoveHandle::Awake() { _rectTransform = dynamic_cast<Engine::RectTransform*>(transform()); }

void MoveHandle::Start()
{
    const auto canvases = GetComponentsInParent<Engine::Canvas>();
    if (canvases.empty()) {
        Engine::Log::Warning(NotInCanvasWarning(gameObject()->name()));
        return;
    }
    // With nested canvases the last one found decides the render mode and camera.
    _canvasHolder = canvases.back();
}

void MoveHandle::OnEnable() { Drag.Subscribe(this, &MoveHandle::Move); }

void MoveHandle::OnDisable() { Drag.Unsubscribe(this, &MoveHandle::Move); }

void MoveHandle::Move(Engine::PointerEventData& eventData)
{
    if (!_canvasHolder || !_rectTransform)
        return;
    switch (_canvasHolder->renderMode()) {
    case Engine::RenderMode::ScreenSpaceOverlay: {
        // Overlay shifts by the pointer's delta and keeps z: (100, 50, 0) with delta (4, -3)
        // becomes (104, 47, 0).
        const Engine::Vector3 position = _rectTransform->position();
        _rectTransform->SetPosition({position.x + eventData.delta.x, position.y + eventData.delta.y, position.z});
        break;
    }
    case Engine::RenderMode::ScreenSpaceCamera:
    case Engine::RenderMode::WorldSpace: {
        const Engine::Camera* camera = _canvasHolder->worldCamera() ? _canvasHolder->worldCamera() : Engine::Camera::main();
        Engine::Vector3 point;
        // Places the element at the pointer's point itself, not by delta; if no point is found, it
        // stays put.
        if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*_rectTransform, eventData.position, camera, point))
            _rectTransform->SetPosition(point);
        break;
    }
    }
}

}  // namespace Vyn::MinigameBase::Handles
