/*
 * Tests a raycast hit and finds the cameras behind the current and the press hit, answering null
 * when no raycaster is recorded.
 */
#include "Engine/UI/PointerEventData.h"

#include "Engine/UI/GraphicRaycaster.h"

namespace Engine {

bool RaycastResult::isValid() const { return gameObject && module; }

Camera* PointerEventData::enterEventCamera() const
{
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const
{
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

}  // namespace Engine
