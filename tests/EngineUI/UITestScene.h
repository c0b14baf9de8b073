#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITestDriver.h"
#include "Engine/UI/Widgets.h"

#include <string>

namespace UITest {

// A 720 × 1280 screen with an event system and one overlay canvas at scale 1, so layout units
// are screen pixels and the canvas's centre is the screen's.
class UITestScene {
public:
    explicit UITestScene(int width = 720, int height = 1280) : host(width, height), driver(host)
    {
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
    }

    Engine::RectTransform* canvasRect() const { return canvas->rectTransform(); }

    // A child rectangle anchored at the parent's centre.
    static Engine::RectTransform* Child(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                        Engine::Vector2 size)
    {
        return Engine::Widgets::Rect(name, parent, Engine::Widgets::centre, position, size);
    }

    Engine::RectTransform* Child(const std::string& name, Engine::Vector2 position, Engine::Vector2 size) const
    {
        return Child(name, canvasRect(), position, size);
    }

    Engine::TestHost host;
    Engine::UITestDriver driver;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UITest
