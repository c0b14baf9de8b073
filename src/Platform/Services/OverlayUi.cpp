#include "Platform/Services/OverlayUi.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIFactory.h"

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

Image* OverlayUi::Panel(RectTransform* rect, Color color)
{
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Button* OverlayUi::Button(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                          const std::string& caption, Color face)
{
    RectTransform* rect = UIFactory::Rect(name, parent, position, size);
    Image* image = Panel(rect, face);
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    UIFactory::Label(UIFactory::Stretch("Caption", rect), caption, 30, Color::White(), FontStyle::Bold);
    return button;
}

}  // namespace Platform::Services
