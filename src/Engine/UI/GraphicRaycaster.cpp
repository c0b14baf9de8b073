/*
 * Keeps a process-wide list of enabled raycasters and hit-tests the canvas tree on each one's
 * object. A raycast collects the tree's placements afresh, asks each graphic whether the point
 * hits it, and tags each hit with its index in that collection, so the caller can order the hits.
 */
#include "Engine/UI/GraphicRaycaster.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<GraphicRaycaster*>& activeRaycasters()
{
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

void GraphicRaycaster::OnEnable()
{
    UISystem::Install();
    activeRaycasters().push_back(this);
}

void GraphicRaycaster::OnDisable()
{
    auto& all = activeRaycasters();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::ActiveRaycasters() { return activeRaycasters(); }

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const
{
    const Canvas* owner = canvas();
    return owner ? owner->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, int canvasRank, std::vector<RaycastResult>& results)
{
    const Canvas* owner = canvas();
    if (!owner || !owner->isActiveAndEnabled() || !owner->isRootCanvas())
        return;
    // Static so that its allocation is reused between calls; a graphic's hit test must therefore
    // not start another raycast while the loop below is reading it.
    static std::vector<GraphicPlacement> placements;
    placements.clear();
    CanvasTraversal::Collect(*owner, placements);
    for (size_t i = 0; i < placements.size(); ++i) {
        const GraphicPlacement& placement = placements[i];
        if (placement.graphic->Raycast(screenPoint, placement))
            results.push_back({placement.graphic->gameObject(), this, canvasRank, static_cast<int>(i), screenPoint});
    }
}

}  // namespace Engine
