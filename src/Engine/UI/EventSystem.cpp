/*
 * Keeps the list of enabled event systems, changes the selection and orders raycast hits. Enabling
 * appends a system to the shared list and disabling removes it, so the one enabled longest is
 * current and the next takes over when it goes. RaycastAll gathers hits from the active
 * raycasters, and IsUncovered reads the topmost of them.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<EventSystem*>& systems()
{
    static std::vector<EventSystem*> enabled;
    return enabled;
}

}  // namespace

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().front(); }

void EventSystem::OnEnable()
{
    UISystem::Install();
    systems().push_back(this);
}

void EventSystem::OnDisable()
{
    auto& all = systems();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    // A handler that selects something else while being told is ignored, as the change is under way.
    if (selecting_ || selected == selected_.get())
        return;
    selecting_ = true;
    // Runs before the assignment, so the old object is still the selected one while it hears of
    // the loss.
    ExecuteEvents::Execute(selected_.get(), &IDeselectHandler::OnDeselect);
    selected_ = selected;
    ExecuteEvents::Execute(selected_.get(), &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const
{
    results.clear();
    const std::vector<Canvas*> order = Canvas::RootCanvasesInDrawOrder();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::ActiveRaycasters()) {
        const auto rank = std::find(order.begin(), order.end(), raycaster->canvas());
        if (rank != order.end())
            raycaster->Raycast(screenPoint, static_cast<int>(rank - order.begin()), results);
    }
    // Canvases drawn later come first, then greater depth: rank and depth pairs (0,5), (1,2),
    // (1,4) sort to (1,4), (1,2), (0,5). Full ties keep the order they were gathered in.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.canvasRank != b.canvasRank)
            return a.canvasRank > b.canvasRank;
        return a.depth > b.depth;
    });
}

bool EventSystem::IsUncovered(const RectTransform& rect) const
{
    std::vector<RaycastResult> hits;
    RaycastAll(RectTransformUtility::ScreenCenter(rect), hits);
    // No hit at the centre gives false, so a rectangle without a raycast target there does not
    // count as uncovered.
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->transform()->IsChildOf(&rect);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* data = input_.Find(pointerId);
    return data && data->pointerEnter;
}

}  // namespace Engine
