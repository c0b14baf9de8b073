#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/DemoPortraitScene.h"

#include <filesystem>
#include <string>

namespace Scenes {

// The splash "IntroScene": the game's logo and title with the RGB-split glitch, a trembling
// loading line, and the loader that brings in the game scene behind it. The logo stands above the
// texts in portrait and beside them in landscape.
class IntroScene {
public:
    static constexpr const char* name = "IntroScene";

    struct Options {
        // Where the logo and backdrop are (SVG); none leaves those images plain (headless runs).
        std::filesystem::path artFolder;
        // The scene the intro loads and then hands over to.
        std::string targetScene = DemoPortraitScene::name;
    };

    // With the game's assets folder.
    static void Build(Engine::Scene& scene);
    static void BuildWith(Engine::Scene& scene, const Options& options);
};

}  // namespace Scenes
