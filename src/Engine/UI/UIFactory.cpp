/*
 * Creates rectangle objects and puts centred text on them. Rect makes and places the object,
 * Stretch starts from Rect and spreads the anchors, and Label adds its component to a rectangle
 * made beforehand.
 */
#include "Engine/UI/UIFactory.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Engine {

RectTransform* UIFactory::Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                               Vector2 anchor, Vector2 pivot)
{
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    // With both anchors at one point, the size delta is the rectangle's full size.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* UIFactory::Stretch(const std::string& name, Transform* parent)
{
    RectTransform* rect = Rect(name, parent, {}, {});
    // Position and size delta are zero, so anchors at the parent's corners leave no margin.
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

TextLabel* UIFactory::Label(RectTransform* rect, const std::string& text, float size, Color color, FontStyle style)
{
    auto* label = rect->gameObject()->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetEnableWordWrapping(true);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace Engine
