/*
 * Fits screen-space canvases to the screen, finds the camera that sees a canvas, and orders root
 * canvases for drawing. Enabling a canvas adds it to a shared list, from which
 * RootCanvasesInDrawOrder picks and sorts the roots. Changing the render mode, camera or scale
 * factor calls UpdateScreenRect, which recomputes the rectangle from the screen size, the scaler
 * and the event camera. Nested canvases take their camera from the root canvas and are not fitted
 * themselves.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Canvas*>& activeCanvases()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Draw order among canvases of equal sorting order: the root object's creation order, then the
// sibling indices down to the canvas.
std::vector<uint64_t> HierarchyPath(const Transform* transform)
{
    std::vector<uint64_t> path;
    const Transform* t = transform;
    // A canvas that is child 2 of child 0 of a root with creation order 7 pushes 2, 0, 7, which
    // reverses to {7, 0, 2}.
    for (; t->parent(); t = t->parent())
        path.push_back(static_cast<uint64_t>(t->GetSiblingIndex()));
    path.push_back(t->gameObject()->creationOrder());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode)
{
    renderMode_ = mode;
    UpdateScreenRect();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    worldCamera_ = camera;
    UpdateScreenRect();
}

void Canvas::SetScaleFactor(float factor)
{
    // A factor of zero or less becomes 1, because UpdateScreenRect divides by it. On a
    // screen-space root with an active CanvasScaler, that call then replaces the value with the
    // scaler's.
    scaleFactor_ = factor > 0.0f ? factor : 1.0f;
    UpdateScreenRect();
}

bool Canvas::isRootCanvas() const
{
    const Transform* parent = transform()->parent();
    // The search starts at the parent, so this canvas does not find itself.
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        // The walk goes on to the top, so the outermost active and enabled canvas wins; disabled
        // ones are passed over.
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled())
            root = canvas;
    }
    return root;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

Camera* Canvas::eventCamera() const
{
    // The root's mode and camera decide, so a nested canvas's own settings have no effect here.
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera_.get();
    case RenderMode::WorldSpace: return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

Affine Canvas::worldToScreenMatrix() const
{
    if (const Camera* camera = eventCamera())
        return camera->worldToScreenMatrix();
    return {};
}

void Canvas::UpdateScreenRect()
{
    RectTransform* rect = rectTransform();
    if (!rect || renderMode_ == RenderMode::WorldSpace || !isRootCanvas())
        return;
    // The scaler's factor must be in place before the size and scale below are derived from it.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = scaler->ComputeScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Camera* camera = eventCamera();
    // Camera canvases sit at the camera, scaled so that one layout unit stays scaleFactor pixels.
    const float unitsPerPixel = camera && camera->pixelsPerUnit() > 0.0f ? 1.0f / camera->pixelsPerUnit() : 1.0f;
    const Vector3 centre = camera ? Vector3(camera->transform()->position().xy())
                                  : Vector3(screen.x * 0.5f, screen.y * 0.5f);
    // On a 1920 x 1080 screen with factor 2 the size is 960 x 540. At 108 pixels per unit the
    // scale is 2 / 108, so the width spans 960 * 2 / 108 = 17.8 world units, which is 1920 pixels
    // again. Without a camera the scale is 2 and world units are pixels.
    const float worldScale = scaleFactor_ * unitsPerPixel;

    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scaleFactor_);
    const Transform* parent = rect->parent();
    // Dividing by the parent's scale cancels it, so the canvas ends up at worldScale whatever it
    // hangs under; an axis with parent scale 0 uses worldScale undivided.
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
    rect->SetLocalScale({parentScale.x != 0 ? worldScale / parentScale.x : worldScale,
                         parentScale.y != 0 ? worldScale / parentScale.y : worldScale, 1.0f});
    // The parent's rotation is taken off for the same reason: a camera at 30 under a parent at 10
    // needs a local 20, and an overlay there needs -10 to stay upright.
    rect->SetLocalRotationZ(camera ? camera->transform()->rotationZ() - (parent ? parent->rotationZ() : 0.0f)
                                   : -(parent ? parent->rotationZ() : 0.0f));
    rect->SetPosition(centre);
}

void Canvas::OnEnable()
{
    UISystem::Install();
    activeCanvases().push_back(this);
    UpdateScreenRect();
}

void Canvas::OnDisable()
{
    auto& canvases = activeCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return activeCanvases(); }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder()
{
    std::vector<std::pair<Canvas*, std::vector<uint64_t>>> roots;
    for (Canvas* canvas : activeCanvases()) {
        if (canvas->isRootCanvas() && detail::InLoadedScene(canvas->gameObject()))
            roots.emplace_back(canvas, HierarchyPath(canvas->transform()));
    }
    // Canvases drawn over the camera's picture come after those the camera sees.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        // Camera mode without a camera counts as overlay too, while a world canvas does not, even
        // when no camera is found.
        const bool aOverlay = a.first->eventCamera() == nullptr && a.first->renderMode() != RenderMode::WorldSpace;
        const bool bOverlay = b.first->eventCamera() == nullptr && b.first->renderMode() != RenderMode::WorldSpace;
        // True when only b is an overlay, which puts a first; sorting order is therefore compared
        // only within the same group.
        if (aOverlay != bOverlay)
            return bOverlay;
        if (a.first->sortingOrder() != b.first->sortingOrder())
            return a.first->sortingOrder() < b.first->sortingOrder();
        // Paths compare element by element, so {7, 0, 2} draws before {7, 1}, and a root object
        // created earlier draws before both.
        return a.second < b.second;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(roots.size());
    for (auto& [canvas, path] : roots)
        ordered.push_back(canvas);
    return ordered;
}

}  // namespace Engine
