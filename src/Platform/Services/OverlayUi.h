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
// canvas above the game that survives scene changes, plain panels and buttons, for a 720 × 1280 screen.
class OverlayUi {
public:
    OverlayUi() = delete;

    static Engine::RectTransform* Canvas(const std::string& name, int sortingOrder);
    // A plain panel that takes the pointer (so nothing below it can be used).
    static Engine::Image* Panel(Engine::RectTransform* rect, Engine::Color color);
    static Engine::Button* Button(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                  Engine::Vector2 size, const std::string& caption, Engine::Color face);
};

}  // namespace Platform::Services
