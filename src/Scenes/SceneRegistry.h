#pragma once

namespace Scenes {

// The build settings: every scene of the game by name, in order; the first one opens the game.
class SceneRegistry {
public:
    static void RegisterAll();
};

}  // namespace Scenes
