#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/PointerEventData.h"

#include <vector>

namespace Engine {

class Camera;
class Canvas;

// Lets the event system hit the raycast targets of the canvas tree on its object (a root canvas).
class GraphicRaycaster : public Behaviour {
public:
    ENGINE_COMPONENT(GraphicRaycaster)

    // Appends the graphics under `screenPoint`, unsorted, with their drawing positions.
    void Raycast(Vector2 screenPoint, int canvasRank, std::vector<RaycastResult>& results);
    Camera* eventCamera() const;
    Canvas* canvas() const;

    static const std::vector<GraphicRaycaster*>& ActiveRaycasters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
