#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"

#include <filesystem>

namespace Vyn::WordConnect::Demo {

// Starts a level of the assets folder when the game screen opens on its own (no level select
// has started one), so that the screen can be played and looked at during development.
class DevelopmentLevelStart : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(DevelopmentLevelStart)

    void SetLevel(std::filesystem::path assetsFolder, int levelNumber);
    void SetLevelTitle(Engine::TextLabel* levelTitle) { _levelTitle = levelTitle; }

protected:
    void Start() override;

private:
    std::filesystem::path _assetsFolder;
    int _levelNumber = 1;
    Engine::Ref<Engine::TextLabel> _levelTitle;
};

}  // namespace Vyn::WordConnect::Demo
