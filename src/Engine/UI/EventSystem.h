#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerInputModule.h"
#include "Engine/UI/RectTransform.h"

#include <vector>

namespace Engine {

// Routes pointer input to the UI, once per frame before Update, and keeps the selected object.
// A scene needs one enabled event system; canvas trees receive pointer events through the
// GraphicRaycaster on their root canvas. The first enabled event system is the current one.
class EventSystem : public Behaviour {
public:
    ENGINE_COMPONENT(EventSystem)

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Tells the old selection it was deselected and the new one it was selected.
    void SetSelectedGameObject(GameObject* selected);

    // Pointer movement (pixels) from the press before a drag starts.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // Every raycast target under a screen point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // Whether the topmost raycast target at the screen centre of `rect` is `rect` or lies inside
    // it: nothing that takes the pointer covers it there (keys then act as its pointer would).
    bool IsUncovered(const RectTransform& rect) const;
    // Whether the pointer (-1 the mouse, else a touch id) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One frame of pointer input; the UI system calls it for the current event system.
    void Process() { input_.Process(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> selected_;
    int pixelDragThreshold_ = 10;
    bool selecting_ = false;
    PointerInputModule input_;
};

}  // namespace Engine
