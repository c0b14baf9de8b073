#pragma once

#include "Engine/Core/Affine.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Camera.h"

#include <vector>

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. Screen-space canvases drive their own rectangle to cover the screen (in
// units of the scale factor); an overlay canvas's world space is screen pixels, a camera canvas
// fills its camera's view, a world canvas keeps its authored rectangle and is seen by its camera
// (or the main camera). Root canvases draw in sorting order, ties in hierarchy order.
class Canvas : public Behaviour {
public:
    ENGINE_COMPONENT(Canvas)

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Layout units to screen pixels; set by a CanvasScaler on the same object.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // The camera that sees this canvas's events: none for overlay (and camera mode without a camera).
    Camera* eventCamera() const;
    // World space of this canvas's tree to screen pixels.
    Affine worldToScreenMatrix() const;

    // Fits a screen-space root canvas to the screen and its scaler's factor.
    void UpdateScreenRect();

    // Enabled canvases of active objects, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    // Root canvases in drawing order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
