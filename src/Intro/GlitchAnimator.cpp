/*
 * Gives an image or a label a glitch look by moving it together with a red and a cyan copy placed
 * beside it as siblings. Initialize records the resting position and scale and finds or makes the
 * ghosts. Each Update then copies content and style to them and places all three by the pose for
 * the current time. Offsets are added to the recorded bases, not to the last frame's position, and
 * ResetVisual goes back to those bases on disable and destroy.
 */
#include "Intro/GlitchAnimator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

template <class TElement>
void GlitchAnimator<TElement>::Awake()
{
    // Above zero while CreateGhost is copying the element. Without this test a copied animator
    // would make ghosts of its own, and their copies more.
    if (cloningGhost_ == 0)
        Initialize();
}

template <class TElement>
void GlitchAnimator<TElement>::OnEnable()
{
    if (cloningGhost_ > 0)
        return;
    // Runs on each enable, so the bases are read afresh. OnDisable has put the element back at
    // rest by then.
    Initialize();
    ApplyImmediate();
}

template <class TElement>
void GlitchAnimator<TElement>::Update()
{
    if (!element())
        return;
    // Tried again each frame while ghosts are missing. Until they exist, ApplyAnimated returns
    // without moving anything.
    if (!hasGhosts())
        Initialize();
    ApplyAnimated(Engine::Time::time());
    Engine::Redraw::Request();  // the glitch moves every frame
}

template <class TElement>
void GlitchAnimator<TElement>::OnDisable() { ResetVisual(); }

template <class TElement>
void GlitchAnimator<TElement>::OnDestroy() { ResetVisual(); }

template <class TElement>
void GlitchAnimator<TElement>::RebuildGhostLayers()
{
    RemoveGhostIfExists(redSuffix);
    RemoveGhostIfExists(cyanSuffix);
    redGhost_ = nullptr;
    cyanGhost_ = nullptr;
    Initialize();
    ApplyImmediate();
}

template <class TElement>
void GlitchAnimator<TElement>::Initialize()
{
    if (!element())
        mainElement() = GetComponent<TElement>();
    TElement* main = element();
    if (!main || !main->rectTransform())
        return;

    mainRect_ = main->rectTransform();
    mainBasePos_ = mainRect_->anchoredPosition();
    baseScale_ = transform()->localScale();
    // From here on ResetVisual has a recorded state to go back to.
    hasBase_ = true;

    // Despite its name the flag also counts when Initialize is called from OnEnable, Update or
    // RebuildGhostLayers.
    if (autoCreateOnAwake)
        EnsureGhostLayers();

    const auto rememberGhost = [this](TElement* ghost, Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2& basePos) {
        if (!ghost)
            return;
        rect = ghost->rectTransform();
        // Either the ghosts rest exactly on the element, or each keeps the place it was given as
        // its own base.
        if (ghostsShareMainBase()) {
            basePos = mainBasePos_;
            rect->SetAnchoredPosition(mainBasePos_);
        } else {
            basePos = rect->anchoredPosition();
        }
    };
    rememberGhost(redGhost_, redRect_, redBasePos_);
    rememberGhost(cyanGhost_, cyanRect_, cyanBasePos_);

    SyncVisualProperties();
    ApplyContent();
}

template <class TElement>
std::string GlitchAnimator<TElement>::GhostName(const std::string& suffix)
{
    return element()->gameObject()->name() + suffix;
}

template <class TElement>
Engine::GameObject* GlitchAnimator<TElement>::FindSibling(const std::string& objectName)
{
    // Looks only at the parent's direct children. The element must have a parent, which both
    // callers check first.
    for (Engine::Transform* sibling : element()->transform()->parent()->children()) {
        if (sibling->gameObject()->name() == objectName)
            return sibling->gameObject();
    }
    return nullptr;
}

template <class TElement>
void GlitchAnimator<TElement>::EnsureGhostLayers()
{
    // A parentless element has no sibling to hold its ghosts.
    if (!element()->transform()->parent())
        return;
    const std::string redName = GhostName(redSuffix);
    const std::string cyanName = GhostName(cyanSuffix);
    const auto find = [this](const std::string& name) -> TElement* {
        Engine::GameObject* sibling = FindSibling(name);
        return sibling ? sibling->template GetComponent<TElement>() : nullptr;
    };
    // A ghost already assigned is kept, and one found by name is reused, so a new copy is made
    // only when neither exists.
    if (!redGhost_)
        redGhost_ = find(redName);
    if (!cyanGhost_)
        cyanGhost_ = find(cyanName);
    if (!redGhost_)
        redGhost_ = CreateGhost(redName, redColor);
    if (!cyanGhost_)
        cyanGhost_ = CreateGhost(cyanName, cyanColor);
}

template <class TElement>
TElement* GlitchAnimator<TElement>::CreateGhost(const std::string& objectName, Engine::Color color)
{
    TElement* main = element();
    // The copy can carry this animator too, and its Awake and OnEnable may run inside Instantiate,
    // so the counter must be up around that call.
    ++cloningGhost_;
    Engine::GameObject* clone = Engine::Instantiate(main->gameObject(), main->transform()->parent());
    --cloningGhost_;
    clone->SetName(objectName);
    StripAnimators(*clone);

    TElement* ghost = clone->template GetComponent<TElement>();
    if (!ghost)
        return nullptr;
    ghost->SetRaycastTarget(false);
    ghost->SetColor(color);

    Engine::RectTransform* source = main->rectTransform();
    Engine::RectTransform* target = ghost->rectTransform();
    target->SetAnchors(source->anchorMin(), source->anchorMax());
    target->SetPivot(source->pivot());
    target->SetSizeDelta(source->sizeDelta());
    target->SetLocalRotationZ(source->localRotationZ());
    target->SetLocalScale(source->localScale());
    // Uses the recorded base, since the element's current position may include an offset of the
    // animation.
    target->SetAnchoredPosition(mainBasePos_);
    // Taking the element's place pushes the element one later, so the ghost is drawn behind it.
    target->SetSiblingIndex(source->GetSiblingIndex());
    return ghost;
}

template <class TElement>
void GlitchAnimator<TElement>::StripAnimators(Engine::GameObject& clone)
{
    // Removed at once and not at the end of the frame, because cloningGhost_ no longer holds a
    // copied animator back by now. The argument takes in inactive objects as well.
    for (auto* animator : clone.GetComponentsInChildren<GlitchAnimator<TElement>>(true))
        Engine::DestroyImmediate(animator);
}

template <class TElement>
void GlitchAnimator<TElement>::SyncVisualProperties()
{
    TElement* main = element();
    if (!main)
        return;
    main->SetColor(mainColor);
    const auto sync = [this, main](TElement* ghost, Engine::Color color) {
        if (!ghost)
            return;
        CopyStyle(*main, *ghost);
        // Set after CopyStyle, so the ghost keeps its own tint whatever the style brings over.
        ghost->SetColor(color);
        ghost->SetRaycastTarget(false);
    };
    sync(redGhost_, redColor);
    sync(cyanGhost_, cyanColor);
    // The last sibling is drawn on top, so the element covers its ghosts.
    main->transform()->SetAsLastSibling();
}

template <class TElement>
void GlitchAnimator<TElement>::ApplyAnimated(float timeValue)
{
    if (!element() || !hasGhosts())
        return;
    ApplyContent();
    // Must come before the SetAlpha calls: it writes the full colours again and would wipe out
    // this frame's alphas.
    SyncVisualProperties();

    const GlitchPose pose = PoseAt(timeValue);
    // With a base x of 100 and an offset of 3 the element stands at 103, and the next frame starts
    // from 100 again.
    Place(mainRect_, mainBasePos_ + pose.mainOffset);
    Place(redRect_, redBasePos_ + pose.redOffset);
    Place(cyanRect_, cyanBasePos_ + pose.cyanOffset);
    SetAlpha(*element(), pose.mainAlpha);
    SetAlpha(*redGhost_, pose.redAlpha);
    SetAlpha(*cyanGhost_, pose.cyanAlpha);
    transform()->SetLocalScale(baseScale_ * pose.scaleFactor);
}

template <class TElement>
void GlitchAnimator<TElement>::SetAlpha(TElement& graphic, float alpha)
{
    graphic.SetColor(graphic.color().WithAlpha(alpha));
}

template <class TElement>
void GlitchAnimator<TElement>::Place(Engine::RectTransform* rect, Engine::Vector2 position)
{
    // A ghost's rectangle is null until that ghost exists, and ResetVisual can run before then.
    if (rect)
        rect->SetAnchoredPosition(position);
}

template <class TElement>
void GlitchAnimator<TElement>::RemoveGhostIfExists(const std::string& suffix)
{
    TElement* main = element();
    if (!main || !main->transform()->parent())
        return;
    Engine::Destroy(FindSibling(GhostName(suffix)));
}

template <class TElement>
void GlitchAnimator<TElement>::ResetVisual()
{
    // Initialize can return early without an element. The scale would then be set from a base that
    // was never recorded.
    if (!hasBase_)
        return;
    Place(mainRect_, mainBasePos_);
    Place(redRect_, redBasePos_);
    Place(cyanRect_, cyanBasePos_);
    transform()->SetLocalScale(baseScale_);
}

// The template bodies are in a .cpp, so each element type has to be instantiated here. Using
// another type without its own line fails at link time.
template class GlitchAnimator<Engine::Image>;
template class GlitchAnimator<Engine::TextLabel>;
