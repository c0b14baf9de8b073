#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Button.h"
#include "MinigameBase/Runtime/UI/SettingsPanel.h"

#include <filesystem>
#include <string>

namespace Engine {
class Widgets;
}

namespace Scenes {

// The settings panel of the game screen, on a canvas of its own above the level select and the
// account panel (the consent form it may open comes above it): a card in the middle of the safe
// area with the sound effects and music switches and volumes, the tutorial's replay, the privacy
// options and the game's version, over a dim that closes it.
class SettingsScreen {
public:
    static constexpr int sortingOrder = 200;

    static Vyn::MinigameBase::UI::SettingsPanel* Build(const std::filesystem::path& artFolder);
    // A gear button that opens the panel from any screen.
    static Engine::Button* OpenButton(const Engine::Widgets& ui, const std::string& name, Engine::Transform* parent,
                                      Engine::Vector2 anchor, Engine::Vector2 position, float size, Engine::Color face,
                                      Engine::Color icon);
};

}  // namespace Scenes
