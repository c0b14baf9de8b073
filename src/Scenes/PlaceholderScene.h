#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

// Stands first in the build settings until the game's own scenes are registered: a title over a
// plain background.
class PlaceholderScene {
public:
    static constexpr const char* name = "Placeholder";

    static void Build(Engine::Scene& scene);
};

}  // namespace Scenes
