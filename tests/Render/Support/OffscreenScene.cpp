/*
 * Sets up a canvas for render tests, fills it with rects, images and labels, draws it and samples
 * the result. The image and text helpers go through AddRect for placement, then add a component to
 * the same object.
 */
#include "Render/Support/OffscreenScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

#include <cmath>

namespace RenderTests {

OffscreenScene::OffscreenScene() : host_(width, height), backend_(width, height)
{
    canvas_ = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvas_->AddComponent<Engine::Canvas>();
}

Engine::RectTransform* OffscreenScene::AddRect(const std::string& name, Engine::Vector2 center, Engine::Vector2 size,
                                               Engine::Transform* parent)
{
    Engine::GameObject* object =
        Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent ? parent : canvas_->transform());
    auto* rect = object->GetComponent<Engine::RectTransform>();
    // With both anchors on one point the size delta is the full size; anchors set apart would add
    // a share of the parent's.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return rect;
}

Engine::Image* OffscreenScene::AddImage(Engine::Vector2 center, Engine::Vector2 size, Engine::Transform* parent)
{
    return AddRect("Image", center, size, parent)->gameObject()->AddComponent<Engine::Image>();
}

Engine::TextLabel* OffscreenScene::AddText(const std::string& text, float fontSize, Engine::Vector2 center,
                                           Engine::Vector2 size)
{
    auto* label = AddRect("Text", center, size)->gameObject()->AddComponent<Engine::TextLabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    label->SetColor(Engine::Color::White());
    return label;
}

void OffscreenScene::Render()
{
    // The step runs first so that the picture shows the scene as this frame left it.
    host_.Step();
    backend_.RenderFrame();
}

Engine::Color OffscreenScene::Pixel(Engine::Vector2 point) const
{
    return Pixel(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
}

bool OffscreenScene::Inked(int x, int y) const
{
    const Engine::Color c = Pixel(x, y);
    // The channels are summed, so a faint edge can count: grey at 0.06 gives 0.18 and is ink,
    // while 0.04 gives 0.12 and is not.
    return c.r + c.g + c.b > 0.15f;
}

}  // namespace RenderTests
