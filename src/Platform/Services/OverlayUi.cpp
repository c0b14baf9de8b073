/*
 * Builds the pieces of screens drawn above the game. Canvas comes first and creates the root
 * object with its safe area; Card then looks that safe area up and places its rectangle inside it.
 * Panel adds an image to a rectangle that already exists, and Button uses Panel for its face.
 */
#include "Platform/Services/OverlayUi.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/ShrinkToFit.h"
#include "Engine/UI/UIFactory.h"

namespace Platform::Services {

using namespace Engine;

RectTransform* OverlayUi::Canvas(const std::string& name, int sortingOrder)
{
    GameObject* object = GameObject::CreateWith<RectTransform>(name);
    // Engine::Canvas is written in full because the plain name finds this class's own Canvas
    // function here; Engine::Button below needs the same.
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<SafeAreaLayout>();
    object->AddComponent<GraphicRaycaster>();
    SceneManager::DontDestroyOnLoad(object);
    return static_cast<RectTransform*>(object->transform());
}

RectTransform* OverlayUi::Card(const std::string& name, RectTransform* canvas, Vector2 size)
{
    // The canvas must carry a SafeAreaLayout, as those made by Canvas do, since the component is
    // used without a null check.
    RectTransform* safeArea = canvas->gameObject()->GetComponent<SafeAreaLayout>()->Content();
    // Puts the safe area after the children the canvas already has, such as a backdrop added
    // earlier, in sibling order.
    safeArea->SetAsLastSibling();
    RectTransform* card = UIFactory::Rect(name, safeArea, {}, size);
    card->gameObject()->AddComponent<ShrinkToFit>();
    return card;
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
