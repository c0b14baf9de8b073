/*
 * Builds a canvas scaled from a 720 by 1280 reference, with a plain coloured image and a centred
 * title that both fill it. Build makes the objects in drawing order and uses Stretched for the two
 * full-size rectangles.
 */
#include "Scenes/PlaceholderScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Scenes {
namespace {

Engine::RectTransform* Stretched(const char* name, Engine::Transform* parent)
{
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = object->GetComponent<Engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the parent's corners the size delta is added to the parent's size, so
    // zero means an exact fit.
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

}  // namespace

void PlaceholderScene::Build(Engine::Scene&)
{
    Engine::GameObject* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720.0f, 1280.0f});
    // Width and height weigh equally; a 1440 by 2560 screen doubles everything.
    scaler->SetMatchWidthOrHeight(0.5f);

    Engine::RectTransform* background = Stretched("Background", canvasObject->transform());
    background->gameObject()->AddComponent<Engine::Image>()->SetColor({0.13f, 0.20f, 0.33f, 1.0f});

    // Created after the background, because later siblings draw on top.
    Engine::RectTransform* title = Stretched("Title", canvasObject->transform());
    auto* label = title->gameObject()->AddComponent<Engine::TextLabel>();
    label->SetText("Word Connect");
    label->SetFontSize(72.0f);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(Engine::Color::White());
}

}  // namespace Scenes
