#pragma once

#include "Engine/Core/Color.h"

#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Widgets;
}  // namespace Engine

namespace Scenes {

// Three stars across the middle of a row, the middle one raised: each an empty star under a full
// one, so that hiding a full one shows the star not earned.
class StarRow {
public:
    // The full stars, left to right.
    static std::vector<Engine::Image*> Build(const Engine::Widgets& ui, Engine::RectTransform* row, float starSize,
                                             Engine::Color empty, Engine::Color full);
};

}  // namespace Scenes
