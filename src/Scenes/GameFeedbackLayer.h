#pragma once

#include "Engine/Core/Transform.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"

#include <filesystem>

namespace Scenes {

// What the game screen "Demo - Portrait" adds to answer the player: the feedback for every
// submitted word, the streak indicator, the first-level tutorial and the keyboard on the wheel. Every element is placed from the screen's own parts
// (the spelled-word bubble, the wheel, the grid, the hint buttons), found by name, so that it
// follows whatever layout the screen has.
class GameFeedbackLayer {
public:
    struct Parts {
        Engine::Transform* canvas = nullptr;     // the game screen's canvas, not yet awake
        Engine::Transform* templates = nullptr;  // the inactive templates of the canvas
        Vyn::WordConnect::Demo::WordConnectGridManager* gridManager = nullptr;
        std::filesystem::path artFolder;
    };

    // The layer goes above the grid, the wheel and the hint buttons, below what is built later.
    static void Build(const Parts& parts);
};

}  // namespace Scenes
