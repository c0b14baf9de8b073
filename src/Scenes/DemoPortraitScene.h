#pragma once

#include "Engine/Core/Scene.h"

#include <filesystem>

namespace Scenes {

// The game screen "Demo - Portrait": the crossword grid in its scroll view, the letter wheel, the
// state views, the hint buttons with the clue panel and the colour theme. Laid out inside the
// safe area for portrait phones and tablets, and side by side for landscape windows.
class DemoPortraitScene {
public:
    static constexpr const char* name = "Demo - Portrait";

    struct Options {
        // Where the icons are (SVG); none leaves the icon images empty (headless runs).
        std::filesystem::path artFolder;
        // Starts this level of the assets folder when no level select starts one; 0 starts none.
        int developmentLevel = 1;
        std::filesystem::path assetsFolder;
        // Adds the level-select handler, which loads "Vyn Level Select" and starts the levels chosen.
        bool levelSelect = false;
    };

    // With the game's assets folder and its level select.
    static void Build(Engine::Scene& scene);
    static void BuildWith(Engine::Scene& scene, const Options& options);
};

}  // namespace Scenes
