#include "Platform/Services/OverlayUi.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Platform::Services {

using namespace Engine;

RectTransform* OverlayUi::Canvas(const std::string& name, int sortingOrder)
{
    GameObject* object = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720.0f, 1280.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<GraphicRaycaster>();
    SceneManager::DontDestroyOnLoad(object);
    return static_cast<RectTransform*>(object->transform());
}

RectTransform* OverlayUi::Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                               Vector2 anchor, Vector2 pivot)
{
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* OverlayUi::Stretch(const std::string& name, Transform* parent)
{
    RectTransform* rect = Rect(name, parent, {}, {});
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

Image* OverlayUi::Panel(RectTransform* rect, Color color)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

TextLabel* OverlayUi::Label(RectTransform* rect, const std::string& text, float size, Color color, FontStyle style)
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

Button* OverlayUi::Button(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                          const std::string& caption, Color face)
{
    RectTransform* rect = Rect(name, parent, position, size);
    Image* image = Panel(rect, face);
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    Label(Stretch("Caption", rect), caption, 30, Color::White(), FontStyle::Bold);
    return button;
}

}  // namespace Platform::Services
