#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/SafeAreaLayout.h"

#include <filesystem>

namespace Scenes {

// The shell's part of the game screen "Demo - Portrait": the results panels (a level's and the
// daily puzzle's), the pause and finish menu with the controller's restart/finished bridge, and the
// level-select handler with the daily puzzle.
class GameScreenShell {
public:
    struct Parts {
        Engine::Transform* canvas = nullptr;          // the game screen's canvas
        Engine::SafeAreaLayout* layout = nullptr;     // its layout, which arranges the panels too
        Engine::GameObject* controllerObject = nullptr;  // carries the WordConnectManager, awake
        std::filesystem::path artFolder;
    };

    // Both are built once the screen is awake, the handler first: it looks up the controller, and
    // the menu looks it up.
    // The handler with the levels of the assets folder in order of play, and the daily puzzle made
    // from the same folder; it loads the level select.
    static Engine::GameObject* BuildLevelSelectHandler(const Parts& parts, const std::filesystem::path& assetsFolder);
    // The results panel and the menu, above everything else on the canvas; the top bar's pause
    // button opens the menu.
    static void BuildResultsAndMenu(const Parts& parts);
};

}  // namespace Scenes
