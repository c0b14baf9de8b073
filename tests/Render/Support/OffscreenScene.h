#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Vector2.h"
#include "Render/OffscreenBackend.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class TextLabel;
class Transform;
}

namespace RenderTests {

// An overlay canvas at one layout unit per pixel over an offscreen frame (black background).
class OffscreenScene {
public:
    static constexpr int width = 480;
    static constexpr int height = 640;

    OffscreenScene();

    // A rectangle of `size` centred at `center` (screen pixels), under `parent` or the canvas; a
    // parent must have its lower-left corner at the screen's (a full-screen rectangle).
    Engine::RectTransform* AddRect(const std::string& name, Engine::Vector2 center, Engine::Vector2 size,
                                   Engine::Transform* parent = nullptr);
    Engine::Image* AddImage(Engine::Vector2 center, Engine::Vector2 size, Engine::Transform* parent = nullptr);
    Engine::TextLabel* AddText(const std::string& text, float fontSize, Engine::Vector2 center, Engine::Vector2 size);

    // Steps a frame (layout) and draws it.
    void Render();
    Engine::Color Pixel(int x, int y) const { return backend_.Pixel(x, y); }
    Engine::Color Pixel(Engine::Vector2 point) const;
    // Whether the pixel differs visibly from the black background.
    bool Inked(int x, int y) const;
    const Render::OffscreenBackend& backend() const { return backend_; }

private:
    Engine::TestHost host_;
    Render::OffscreenBackend backend_;
    Engine::GameObject* canvas_ = nullptr;
};

}  // namespace RenderTests
