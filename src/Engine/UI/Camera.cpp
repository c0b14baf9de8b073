/*
 * Maps between world units and screen pixels through one matrix, which WorldToScreenPoint applies
 * and ScreenToWorldPoint inverts.
 */
#include "Engine/UI/Camera.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"

namespace Engine {

float Camera::pixelsPerUnit() const
{
    // A height of 1080 and a size of 5 give 1080 / 10 = 108; a size of zero or less gives 0
    // instead of dividing.
    return orthographicSize_ > 0.0f ? static_cast<float>(Screen::height()) / (2.0f * orthographicSize_) : 0.0f;
}

Affine Camera::worldToScreenMatrix() const
{
    const Vector3 screenCentre(Screen::width() * 0.5f, Screen::height() * 0.5f);
    const float scale = pixelsPerUnit();
    // The inverse moves the camera to the origin and undoes its rotation. It is the right-hand
    // factor below because that must happen before scaling and shifting to the screen centre.
    const Affine view = Affine::TRS(transform()->position(), transform()->rotationZ(), Vector3::One()).Inverse();
    return Affine::TRS(screenCentre, 0.0f, {scale, scale, 1.0f}) * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    Vector3 screen = worldToScreenMatrix().MultiplyPoint(world);
    screen.z = world.z;
    return screen;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    Vector3 world = worldToScreenMatrix().Inverse().MultiplyPoint(screen);
    world.z = screen.z;
    return world;
}

Camera* Camera::main()
{
    for (Camera* camera : FindObjectsByType<Camera>()) {
        if (camera->isActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

}  // namespace Engine
