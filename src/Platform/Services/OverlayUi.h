#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/FontMetrics.h"

#include <string>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Platform::Services {

// The pieces the desktop SDK stand-ins draw their own screens with (beside Engine::UIFactory): a
// canvas above the game that survives scene changes, a card centred in its safe area that shrinks
// on screens too small for it, plain panels and buttons.
class OverlayUi {
public:
    OverlayUi() = delete;

    // Covers the whole window (for a backdrop).
    static Engine::RectTransform* Canvas(const std::string& name, int sortingOrder);
    // A rectangle of `size` layout units, centred in the canvas's safe area.
    static Engine::RectTransform* Card(const std::string& name, Engine::RectTransform* canvas, Engine::Vector2 size);
    // A plain panel that takes the pointer (so nothing below it can be used).
    static Engine::Image* Panel(Engine::RectTransform* rect, Engine::Color color);
    static Engine::Button* Button(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                  Engine::Vector2 size, const std::string& caption, Engine::Color face);
};

}  // namespace Platform::Services
