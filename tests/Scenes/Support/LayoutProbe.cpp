/*
 * Measures the loaded scenes in screen pixels and turns each layout rule that is broken into a
 * line of text. Faults runs three independent checks that append to one list: controls, texts and
 * play areas. Each walks the root canvases afresh, so the result describes the moment of the call
 * and nothing is kept between calls but the safe area and the smallest text size. Controls and
 * play areas are first reduced to shapes, a rectangle or a disc, which Overlap compares pair by
 * pair. The comparisons of position and fit share one tolerance, so rounding does not count as a
 * fault.
 */
#include "Scenes/Support/LayoutProbe.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/LetterInputButton.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace LayoutTests {

using namespace Engine;

namespace {

// Half a pixel of rounding either way is no fault.
constexpr float tolerance = 0.5f;

// The opacity the object is drawn with, and whether the pointer can reach it through its groups.
struct Groups {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// Walks from the object up to its root. Opacities multiply, so groups of 0.5 and 0.4 give 0.2,
// while a single group that does not block raycasts makes the whole chain unreachable. Disabled
// groups are passed over.
Groups GroupsOf(const GameObject& object)
{
    Groups groups;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled())
            continue;
        groups.alpha *= group->alpha();
        groups.blocksRaycasts = groups.blocksRaycasts && group->blocksRaycasts();
        // This group itself still counts; only those above it are left out.
        if (group->ignoreParentGroups())
            break;
    }
    return groups;
}

const RectTransform* RectOf(const GameObject& object) { return dynamic_cast<const RectTransform*>(object.transform()); }

// An object without a RectTransform gives an empty rectangle instead of failing.
Rect ScreenRectOf(const GameObject& object)
{
    const RectTransform* rect = RectOf(object);
    return rect ? RectTransformUtility::ScreenRect(*rect) : Rect();
}

// Each edge may stick out by the tolerance: with an outer edge at 100, an inner edge at 100.5 is
// inside and one at 100.6 is not.
bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.xMin() >= outer.xMin() - tolerance && inner.xMax() <= outer.xMax() + tolerance &&
           inner.yMin() >= outer.yMin() - tolerance && inner.yMax() <= outer.yMax() + tolerance;
}

std::string Describe(const Rect& rect)
{
    std::ostringstream out;
    out << "(" << std::lround(rect.x) << ", " << std::lround(rect.y) << ", " << std::lround(rect.width) << " × "
        << std::lround(rect.height) << ")";
    return out.str();
}

// Zero for a point in the rectangle or on its edge. Otherwise each axis gives the gap to the
// nearer side: from (0, 0) to a box starting at (3, 4) the gaps are 3 and 4, the distance 5.
float DistanceToRect(Vector2 point, const Rect& rect)
{
    const float dx = std::max({rect.xMin() - point.x, 0.0f, point.x - rect.xMax()});
    const float dy = std::max({rect.yMin() - point.y, 0.0f, point.y - rect.yMax()});
    return std::sqrt(dx * dx + dy * dy);
}

// Keeps the canvases' draw order, so faults are listed in that order too.
std::vector<const GameObject*> ShownCanvasRoots()
{
    std::vector<const GameObject*> roots;
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        roots.push_back(canvas->gameObject());
    return roots;
}

}  // namespace

LayoutProbe::LayoutProbe(Rect safe, float smallestTextPixels) : safe_(safe), smallestTextPixels_(smallestTextPixels) {}

std::string LayoutProbe::PathOf(const GameObject& object)
{
    std::string path = object.name();
    for (const Transform* t = object.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// Shapes that only touch, or share no more than the tolerance, do not overlap. A disc takes its
// radius from the width alone, so its rectangle is expected to be square.
bool LayoutProbe::Overlap(const Shape& a, const Shape& b)
{
    // Two discs 100 wide meet at a centre distance of 100; they count as overlapping below 99.5.
    if (a.round && b.round) {
        const float distance = Vector2::Distance(a.rect.center(), b.rect.center());
        return distance < (a.rect.width + b.rect.width) * 0.5f - tolerance;
    }
    // The disc overlaps when the box's nearest point lies within its radius less the tolerance, so
    // a box beside the disc's bounding corner can be clear of it.
    if (a.round || b.round) {
        const Shape& disc = a.round ? a : b;
        const Shape& box = a.round ? b : a;
        return DistanceToRect(disc.rect.center(), box.rect) < disc.rect.width * 0.5f - tolerance;
    }
    // Sides of the shared rectangle; a negative one means a gap on that axis. Boxes spanning 0 to
    // 100 and 99.6 to 200 share 0.4 across, which is no overlap.
    const float width = std::min(a.rect.xMax(), b.rect.xMax()) - std::max(a.rect.xMin(), b.rect.xMin());
    const float height = std::min(a.rect.yMax(), b.rect.yMax()) - std::max(a.rect.yMin(), b.rect.yMin());
    return width > tolerance && height > tolerance;
}

// Controls: what takes the pointer (selectables, and event tables on a raycast target) while it
// can be seen and reached through its groups. The wheel's letter buttons are discs.
std::vector<LayoutProbe::Shape> LayoutProbe::Controls() const
{
    std::vector<Shape> controls;
    const auto add = [&](const GameObject& object) {
        const Groups groups = GroupsOf(object);
        // Nearly transparent counts as hidden, so a control in the last trace of a fade is not
        // measured.
        if (groups.alpha <= 0.01f || !groups.blocksRaycasts)
            return;
        const bool round = object.GetComponent<Vyn::WordConnect::Demo::LetterInputButton>() != nullptr;
        controls.push_back({PathOf(object), ScreenRectOf(object), round, &object});
    };
    for (const GameObject* root : ShownCanvasRoots()) {
        for (const Selectable* selectable : root->GetComponentsInChildren<Selectable>()) {
            if (selectable->isActiveAndEnabled())
                add(*selectable->gameObject());
        }
        for (const EventTrigger* trigger : root->GetComponentsInChildren<EventTrigger>()) {
            const auto* target = trigger->GetComponent<Graphic>();
            if (trigger->isActiveAndEnabled() && target && target->isActiveAndEnabled() && target->raycastTarget())
                add(*trigger->gameObject());
        }
    }
    return controls;
}

// Under a modal layer: above the control at its centre lies a raycast target that covers the
// whole safe area (a dimmed backdrop, or a screen over the game).
bool LayoutProbe::CoveredByBackdrop(const Shape& control) const
{
    const EventSystem* events = EventSystem::current();
    // With no event system nothing can be raycast, so no control is taken as covered and all of
    // them are checked.
    if (!events)
        return false;
    std::vector<RaycastResult> hits;
    events->RaycastAll(control.rect.center(), hits);
    // Relies on the hits coming topmost first: whichever is met first, the control or a full-size
    // target, decides the answer. Smaller targets on top are skipped, so a control partly hidden
    // by another stays in play and can be reported.
    for (const RaycastResult& hit : hits) {
        if (!hit.gameObject)
            continue;
        // A hit on one of the control's own children, such as its icon, means that the pointer
        // gets through to it.
        if (hit.gameObject->transform()->IsChildOf(control.object->transform()))
            return false;
        if (Inside(safe_, ScreenRectOf(*hit.gameObject)))
            return true;
    }
    return false;
}

void LayoutProbe::CheckControls(std::vector<std::string>& faults) const
{
    std::vector<Shape> inPlay;
    for (const Shape& control : Controls()) {
        if (Inside(safe_, control.rect))
            continue;  // a backdrop: it takes the pointer everywhere on purpose
        if (CoveredByBackdrop(control))
            continue;
        // A control outside the safe area is reported and still kept, so its overlaps are reported
        // as well.
        if (!Inside(control.rect, safe_))
            faults.push_back("control " + control.name + " " + Describe(control.rect) + " is not inside the safe area " +
                             Describe(safe_));
        inPlay.push_back(control);
    }
    for (size_t i = 0; i < inPlay.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself.
        for (size_t j = i + 1; j < inPlay.size(); ++j) {
            if (Overlap(inPlay[i], inPlay[j]))
                faults.push_back("controls " + inPlay[i].name + " " + Describe(inPlay[i].rect) + " and " + inPlay[j].name +
                                 " " + Describe(inPlay[j].rect) + " overlap");
        }
    }
}

// Every text with something to read: inside the safe area, its laid-out lines inside its
// rectangle (none cut off or spilling over), and at least the smallest size on screen.
void LayoutProbe::CheckTexts(std::vector<std::string>& faults) const
{
    for (const GameObject* root : ShownCanvasRoots()) {
        for (const TextLabel* label : root->GetComponentsInChildren<TextLabel>()) {
            const GameObject& object = *label->gameObject();
            // Skips labels that are inactive, hold only spaces and line breaks, or are practically
            // invisible. The label's own alpha counts with its groups: 0.1 under a group of 0.05
            // is 0.005, below the limit.
            if (!label->isActiveAndEnabled() || label->text().find_first_not_of(" \n") == std::string::npos ||
                label->color().a * GroupsOf(object).alpha <= 0.01f)
                continue;
            const std::string name = "text \"" + label->text() + "\" (" + PathOf(object) + ")";
            const Rect onScreen = ScreenRectOf(object);
            if (!Inside(onScreen, safe_))
                faults.push_back(name + " " + Describe(onScreen) + " is not inside the safe area " + Describe(safe_));

            const RectTransform* rect = RectOf(object);
            // Fit is measured in the label's own units, not in pixels, so the canvas scale does
            // not affect it.
            const Rect area = label->TextArea(rect->rect());
            const TextLayout& layout = label->layout();
            // A label that cuts its text keeps its layout inside the rectangle: measure what it would need
            // down. Across, a single line that is cut ends with its mark (a long name in a list).
            const bool cuts = label->overflowMode() != TextOverflow::Overflow;
            const float needed = cuts ? label->preferredHeight() : layout.height;
            const bool cutAcross = cuts && !label->enableWordWrapping();
            // Wrapped text is held to the width even when it cuts, because wrapping should have
            // kept its lines within it. The height is checked for every label.
            if ((!cutAcross && layout.width > area.width + tolerance) || needed > area.height + tolerance) {
                std::ostringstream out;
                out << name << " needs " << std::lround(layout.width) << " × " << std::lround(needed)
                    << " in a rectangle of " << std::lround(area.width) << " × " << std::lround(area.height);
                faults.push_back(out.str());
            }
            // The canvas scale, taken from the height on screen against the height in layout
            // units: 40 units shown as 20 px give 0.5, so a font size of 30 is 15 px. A rectangle
            // without height gives 0 instead of a division by zero.
            const float pixelsPerUnit = rect->rect().height > 0 ? onScreen.height / rect->rect().height : 0.0f;
            const float pixels = layout.fontSize * pixelsPerUnit;
            // The small slack absorbs floating-point error when a text has exactly the smallest
            // size.
            if (pixels < smallestTextPixels_ - 0.01f) {
                std::ostringstream out;
                out << name << " is " << pixels << " px high";
                faults.push_back(out.str());
            }
        }
    }
}

// The game screen's parts a player touches while playing.
std::vector<LayoutProbe::Shape> LayoutProbe::PlayAreas() const
{
    std::vector<Shape> areas;
    for (const GameObject* root : ShownCanvasRoots()) {
        for (const RectTransform* rect : root->GetComponentsInChildren<RectTransform>()) {
            const std::string& name = rect->gameObject()->name();
            // Parts are found by exact object name, so renaming one in the scene takes it out of
            // this check without a fault. A part that is absent is not reported either; only the
            // wheel is treated as a disc.
            if (name == "Wheel Disc" || name == "Grid Scroll View" || name == "Letter Hint" || name == "Word Hint" ||
                name == "Clue Hint" || name == "Rewarded Hint Button")
                areas.push_back({PathOf(*rect->gameObject()), RectTransformUtility::ScreenRect(*rect), name == "Wheel Disc",
                                 rect->gameObject()});
        }
    }
    return areas;
}

void LayoutProbe::CheckPlayAreas(std::vector<std::string>& faults) const
{
    const std::vector<Shape> areas = PlayAreas();
    // Only overlaps between these parts are looked for here; their place in the safe area is not.
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            if (Overlap(areas[i], areas[j]))
                faults.push_back(areas[i].name + " " + Describe(areas[i].rect) + " and " + areas[j].name + " " +
                                 Describe(areas[j].rect) + " overlap");
        }
    }
}

std::vector<std::string> LayoutProbe::Faults() const
{
    std::vector<std::string> faults;
    CheckControls(faults);
    CheckTexts(faults);
    CheckPlayAreas(faults);
    return faults;
}

}  // namespace LayoutTests
