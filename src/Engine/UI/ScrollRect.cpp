/*
 * Moves a content rectangle relative to a view through drags, the wheel, inertia and an elastic
 * pull. The pointer handlers set the content's anchored position directly, while LateUpdate
 * carries on the movement that needs no pointer, measures the drag speed and raises the change
 * event. Both sides rely on CalculateOffset, which compares the two bounds in the view's local
 * space. LateUpdate detects changes against the values stored by RememberState, so these must be
 * refreshed only after the speed has been measured.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float offsetTolerance = 0.001f;
// Decay by a factor never quite reaches zero, so speeds below this are cut to a stop.
constexpr float stopSpeed = 1.0f;
// Layout units a frame below which a settling scroll is no longer worth drawing.
constexpr float visibleMovement = 0.01f;

// Picks x for axis 0 and y otherwise, as a reference, so that one loop body can read and write
// either axis.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic view gives when pulled `overStretching` past its edge.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    // The give grows ever more slowly and stays below the view size: for a view of 100, a pull of
    // 100 gives about 35 and a pull of 1000 about 85.
    const float give = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -give : give;
}

// A critically damped spring towards `target` (the classic game smoothing step).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has reached or passed the target from either side; snapping there stops
    // the spring from swinging about it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}

}  // namespace

// Velocity, drag state, remembered bounds and the change event are left at their defaults.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_)
{
}

RectTransform* ScrollRect::viewRect() const
{
    if (RectTransform* view = viewport_.get())
        return view;
    return RectTransform::Of(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const RectTransform* view = viewRect();
    const Rect r = view ? view->rect() : Rect{};
    return {r.position(), {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const RectTransform* content = content_.get();
    const RectTransform* view = viewRect();
    if (!content || !view)
        return {};
    // Content local to world, then world to view local. The box around the result also covers
    // content that is rotated or scaled against the view.
    const Affine toView = view->worldToLocalMatrix() * content->localToWorldMatrix();
    const Rect box = CanvasTraversal::ScreenBounds(toView, content->rect());
    Bounds bounds{box.position(), {box.xMax(), box.yMax()}};

    // Content smaller than the view counts as view-sized, around its pivot.
    const Bounds viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewBounds.size(), axis) - At(bounds.size(), axis);
        if (excess <= 0.0f)
            continue;
        // With a view of 100, content of 60 and a pivot of 1, the spare 40 all goes below the
        // minimum, so the content rests against the top or right edge.
        const float pivot = At(content->pivot(), axis);
        At(bounds.min, axis) -= excess * pivot;
        At(bounds.max, axis) += excess * (1.0f - pivot);
    }
    return bounds;
}

float ScrollRect::NormalizedPosition(int axis) const
{
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= offsetTolerance)
        return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 hides 200, of which 50 lies before the
    // view: 0.25.
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = content_.get();
    if (!content)
        return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    // NormalizedPosition solved for the content's low edge: with 200 hidden and the view starting
    // at 0, a value of 0.25 wants it at -50. The value is not clamped, so numbers outside 0 to 1
    // place the content past its edge.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 anchored = content->anchoredPosition();
    const float target = At(anchored, axis) + wantedMin - At(bounds.min, axis);
    if (std::fabs(At(anchored, axis) - target) <= 0.01f)
        return;
    At(anchored, axis) = target;
    content->SetAnchoredPosition(anchored);
    // Otherwise leftover inertia would carry the content away from the place just set.
    At(velocity_, axis) = 0.0f;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis])
            continue;
        // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high
        // edge. For a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap of
        // 20 and returns -20. ContentBounds is at least as large as the view, so both gaps cannot
        // be open at once.
        const float minOffset = At(view.min, axis) - (At(content.min, axis) + At(delta, axis));
        const float maxOffset = At(view.max, axis) - (At(content.max, axis) + At(delta, axis));
        if (minOffset < -offsetTolerance)
            At(offset, axis) = minOffset;
        else if (maxOffset > offsetTolerance)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const
{
    const RectTransform* view = viewRect();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                             eventData.pressEventCamera(), local);
}

// The handlers and ApplyMovement write through here, which is what holds a disabled axis still for
// them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = content_.get();
    if (!content)
        return;
    const Vector2 current = content->anchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (!(position == current))
        content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // A press stops coasting content even if no drag follows.
    if (eventData.button == PointerEventData::InputButton::Left)
        velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_)
        return;
    if (!LocalCursor(eventData, pointerStartLocalCursor_))
        return;
    // OnDrag measures from this position and the cursor stored above, not from the last event, so
    // rounding does not build up over a drag.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    Vector2 local;
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !LocalCursor(eventData, local))
        return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds are those of the content where it is now, so the delta must be taken from its
    // current position, not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            // The content has just been put back at the edge; this lets it out again by the
            // softened amount. Pulled 20 past the edge of a 100-unit view, it shows about 10 past
            // it.
            if (At(offset, axis) != 0.0f)
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    // The velocity is kept, so the content coasts on from here when inertia is on.
    if (eventData.button == PointerEventData::InputButton::Left)
        dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || !content_)
        return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned up shows what lies above: the content moves down.
    delta.y = -delta.y;
    if (vertical_ && !horizontal_) {
        // With a single axis enabled, the stronger wheel direction drives it: in a vertical view a
        // delta of (3, -1) scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here; ApplyMovement pulls it back on later frames.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

// Takes the present state as the baseline, so that enabling alone does not count as a change.
void ScrollRect::OnEnable() { RememberState(); }

void ScrollRect::ApplyMovement(float deltaTime)
{
    const Vector2 offset = CalculateOffset({});
    // While dragging, the spring must not pull against the pointer.
    if (dragging_ || (offset == Vector2() && velocity_ == Vector2()))
        return;
    Vector2 position = content_->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity_, axis);
        if (movementType_ == MovementType::Elastic && At(offset, axis) != 0.0f) {
            const float from = At(position, axis);
            At(position, axis) = SmoothDamp(from, from + At(offset, axis), speed, elasticity_, deltaTime);
            if (std::fabs(speed) < stopSpeed)
                speed = 0.0f;
        } else if (inertia_) {
            // Raising the rate to the frame time makes the decay independent of frame rate: at
            // 0.135, a speed of 1000 falls to 135 after one second however many frames that took.
            speed *= std::pow(decelerationRate_, deltaTime);
            if (std::fabs(speed) < stopSpeed)
                speed = 0.0f;
            At(position, axis) += speed * deltaTime;
        } else {
            speed = 0.0f;
        }
    }
    // Inertia may have crossed the edge in this very step, so the new position is checked again.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate()
{
    if (!content_)
        return;
    // Unscaled time keeps scrolling alive when game time is slowed or paused.
    const float deltaTime = Time::unscaledDeltaTime();
    // The drag speed below divides by this.
    if (deltaTime <= 0.0f)
        return;
    const Vector2 before = content_->anchoredPosition();
    ApplyMovement(deltaTime);
    // Inertia and elastic return go on while the content visibly moves.
    if (!dragging_ && (content_->anchoredPosition() - before).Magnitude() >= visibleMovement)
        Redraw::Request();
    if (dragging_ && inertia_) {
        const Vector2 measured = (content_->anchoredPosition() - previousPosition_) / deltaTime;
        // Blends towards the measured speed, by a fifth in a 0.02 second frame, to smooth out
        // jerky input. Holding the pointer still measures zero, so the speed fades before release.
        velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, deltaTime * 10.0f));
    }
    if (!(ViewBounds() == previousViewBounds_) || !(ContentBounds() == previousContentBounds_) ||
        !(content_->anchoredPosition() == previousPosition_)) {
        onValueChanged_.Raise(normalizedPosition());
        // Storing the state after the listeners have run takes in any move they make during the
        // call, so it does not raise the event again next frame.
        RememberState();
    }
}

void ScrollRect::RememberState()
{
    previousPosition_ = content_ ? content_->anchoredPosition() : Vector2();
    previousViewBounds_ = ViewBounds();
    previousContentBounds_ = ContentBounds();
}

}  // namespace Engine
