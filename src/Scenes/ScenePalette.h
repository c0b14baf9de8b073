#pragma once

#include "Engine/Core/Color.h"

namespace Scenes {

// The colours the screens share beside the level's theme: the deep violet ink of texts and
// controls on white cards, the gold of stars and coins, the warm accent that white captions read
// on, and the dim under a panel.
struct ScenePalette {
    static constexpr Engine::Color white = Engine::Color::White();
    static constexpr Engine::Color ink{0.23f, 0.16f, 0.42f, 1.0f};
    static constexpr Engine::Color gold{1.0f, 0.78f, 0.2f, 1.0f};
    static constexpr Engine::Color accent{0.72f, 0.33f, 0.06f, 1.0f};
    static constexpr Engine::Color dim{0.05f, 0.02f, 0.12f, 0.72f};
};

}  // namespace Scenes
