/*
 * Builds a UI scene under one canvas for tests, renders it on demand and reads pixels back.
 * AddRect places each element, and the image and text helpers add their part to what it returns.
 * Pixels show a change to the scene only after the next Render.
 */
#include "OffscreenScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"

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
    // A null parent means the canvas itself, so callers pass one only for nested elements.
    return Engine::Widgets::Rect(name, parent ? parent : canvas_->transform(), {0.0f, 0.0f}, center, size);
}

Engine::Image* OffscreenScene::AddImage(Engine::Vector2 center, Engine::Vector2 size, Engine::Transform* parent)
{
    return AddRect("Image", center, size, parent)->gameObject()->AddComponent<Engine::Image>();
}

Engine::TextLabel* OffscreenScene::AddText(const std::string& text, float fontSize, Engine::Vector2 center,
                                           Engine::Vector2 size)
{
    return Engine::Widgets::Label(AddRect("Text", center, size), text, fontSize, Engine::Color::White(),
                                  Engine::FontStyle::Normal, Engine::TextAnchor::MiddleLeft);
}

void OffscreenScene::Render()
{
    host_.Step();
    backend_.RenderFrame();
}

Engine::Color OffscreenScene::Pixel(Engine::Vector2 point) const
{
    // Floor sends -0.5 to -1; a plain cast would give 0 and so name a different pixel.
    return Pixel(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
}

bool OffscreenScene::Inked(int x, int y) const
{
    const Engine::Color c = Pixel(x, y);
    return c.r + c.g + c.b > 0.15f;
}

}  // namespace RenderTests
