#pragma once

#include "Engine/Core/Scene.h"

#include <filesystem>

namespace Scenes {

// The level select "Vyn Level Select", loaded on top of the game screen: a title, pages of 15
// level buttons (number, stars or lock; the chapter's name on a tab where a chapter or the page
// begins), previous and next arrows and a row of page dots.
class LevelSelectScene {
public:
    static constexpr const char* name = "Vyn Level Select";
    // Above the game screen's canvas.
    static constexpr int sortingOrder = 10;

    struct Options {
        // Where the stars, lock and arrows are (SVG); none draws them as plain shapes (headless runs).
        std::filesystem::path artFolder;
    };

    static void Build(Engine::Scene& scene);
    static void BuildWith(Engine::Scene& scene, const Options& options);
};

}  // namespace Scenes
