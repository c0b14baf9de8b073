#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/FontMetrics.h"

#include <string>

namespace Engine {
class Button;
class Image;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace Engine

namespace Platform::Services {

// The pieces the desktop SDK stand-ins draw their own screens with: a canvas above the game that
// survives scene changes, plain panels, labels and buttons, laid out for a 720 × 1280 screen.
class OverlayUi {
public:
    OverlayUi() = delete;

    static Engine::RectTransform* Canvas(const std::string& name, int sortingOrder);
    // Anchored at `anchor` of the parent (its centre by default), placed by its `pivot`.
    static Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                       Engine::Vector2 size, Engine::Vector2 anchor = {0.5f, 0.5f},
                                       Engine::Vector2 pivot = {0.5f, 0.5f});
    static Engine::RectTransform* Stretch(const std::string& name, Engine::Transform* parent);
    // A plain panel that takes the pointer (so nothing below it can be used).
    static Engine::Image* Panel(Engine::RectTransform* rect, Engine::Color color);
    static Engine::TextLabel* Label(Engine::RectTransform* rect, const std::string& text, float size, Engine::Color color,
                                    Engine::FontStyle style = Engine::FontStyle::Normal);
    static Engine::Button* Button(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                  Engine::Vector2 size, const std::string& caption, Engine::Color face);
};

}  // namespace Platform::Services
