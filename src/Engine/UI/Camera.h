#pragma once

#include "Engine/Core/Affine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

// An orthographic camera looking down the z axis: the screen shows 2 × orthographicSize world
// units vertically, centred on the camera's position (its z rotation turns the view).
class Camera : public Behaviour {
public:
    ENGINE_COMPONENT(Camera)

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    Affine worldToScreenMatrix() const;
    // Positions keep their z: the view is parallel, so depth does not move a point on screen.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The first active and enabled camera of the loaded scenes, or null.
    static Camera* main();

private:
    float orthographicSize_ = 5.0f;
};

}  // namespace Engine
