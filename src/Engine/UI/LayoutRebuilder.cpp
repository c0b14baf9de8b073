/*
 * Keeps a list of layout controllers and runs them in four passes: width inputs, widths, height
 * inputs, heights. Inputs are gathered from children to parents, since a parent's needs can depend
 * on its children, and sizes are set from parents to children, since a child's space can depend on
 * its parent. Widths are all set before heights are calculated, so a height may depend on a width.
 * Collect picks and sorts the work once, and each pass walks that same order forwards or
 * backwards.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

struct Entry {
    Behaviour* owner;
    ILayoutController* controller;
    ILayoutElement* element;  // the controller's own layout input, when it has one
};

struct Scheduled {
    Entry entry;
    int depth;
};

// Created on first use, so registering does not depend on the order in which static objects are
// initialised.
std::vector<Entry>& entries()
{
    static std::vector<Entry> registered;
    return registered;
}

// Counts the ancestors: 0 for a transform without a parent, 2 for a grandchild.
int DepthOf(const Transform* transform)
{
    int depth = 0;
    for (const Transform* t = transform->parent(); t; t = t->parent())
        ++depth;
    return depth;
}

std::vector<Scheduled> Collect(const RectTransform* root)
{
    std::vector<Scheduled> work;
    for (const Entry& entry : entries()) {
        const Transform* transform = entry.owner->transform();
        // A null root puts no limit on the hierarchy, which is how RebuildAll takes in every
        // active entry.
        if (!entry.owner->isActiveAndEnabled() || (root && !transform->IsChildOf(root)))
            continue;
        work.push_back({entry, DepthOf(transform)});
    }
    // Parents first; on one object the self controllers first.
    std::stable_sort(work.begin(), work.end(), [](const Scheduled& a, const Scheduled& b) {
        if (a.depth != b.depth)
            return a.depth < b.depth;
        // Entries equal in both respects keep their registration order, because the sort is
        // stable.
        return a.entry.controller->controlsSelf() && !b.entry.controller->controlsSelf();
    });
    return work;
}

template <class Step>
void ChildrenFirst(const std::vector<Scheduled>& work, Step step)
{
    for (auto it = work.rbegin(); it != work.rend(); ++it)
        step(it->entry);
}

template <class Step>
void ParentsFirst(const std::vector<Scheduled>& work, Step step)
{
    for (const Scheduled& scheduled : work)
        step(scheduled.entry);
}

}  // namespace

void LayoutRebuilder::Register(Behaviour* owner, ILayoutController* controller, ILayoutElement* element)
{
    entries().push_back({owner, controller, element});
}

void LayoutRebuilder::Unregister(Behaviour* owner)
{
    auto& all = entries();
    // Removes every entry of the owner, and does nothing if there is none.
    all.erase(std::remove_if(all.begin(), all.end(), [owner](const Entry& e) { return e.owner == owner; }), all.end());
}

void LayoutRebuilder::Rebuild(const RectTransform* root)
{
    // The entries are copied, so a change to the registry during the passes does not disturb the
    // loops; the components themselves must live until the last pass ends.
    const std::vector<Scheduled> work = Collect(root);
    if (work.empty())
        return;
    ChildrenFirst(work, [](const Entry& e) { if (e.element) e.element->CalculateLayoutInputHorizontal(); });
    ParentsFirst(work, [](const Entry& e) { e.controller->SetLayoutHorizontal(); });
    ChildrenFirst(work, [](const Entry& e) { if (e.element) e.element->CalculateLayoutInputVertical(); });
    ParentsFirst(work, [](const Entry& e) { e.controller->SetLayoutVertical(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root)
{
    // Null is stopped here because Rebuild would take it to mean the whole registry.
    if (root)
        Rebuild(root);
}

void LayoutRebuilder::RebuildAll() { Rebuild(nullptr); }

}  // namespace Engine
