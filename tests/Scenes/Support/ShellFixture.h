#pragma once

#include "App/AutoPlayer.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/UITestDriver.h"
#include "MinigameBase/Runtime/LevelSelect/LevelButton.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "MinigameBase/Runtime/UI/GamePopupUI.h"
#include "Support/TempFolder.h"
#include "WordConnect/Demo/Scripts/ResultsUI.h"
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace ShellTests {

// One run of the game: the game screen with its level select, results panel and menu over the
// game's levels (or those of another assets folder), on the profile stored in `dataFolder`; the
// level select has shown its first page. The run ends (everything destroyed) with the world.
class ShellWorld {
public:
    ShellWorld(const std::filesystem::path& assetsFolder, const std::string& dataFolder);
    ~ShellWorld();
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    Engine::GameObject* Find(const std::string& name) const;
    void Click(Engine::GameObject* object);
    void Click(const std::string& name) { Click(Find(name)); }
    Vyn::MinigameBase::LevelSelect::LevelButton* ButtonFor(int level) const;
    Vyn::MinigameBase::LevelSelect::LevelSelect& Screen() const { return *handler->Screen(); }
    // Ends the level in play as the controller does, with this result.
    void FinishWith(const Vyn::WordConnect::WordConnectResult& result);
    // Lets a page rebuild (1 s of appear animations) run to its end.
    void WaitForRebuild() { host.StepSeconds(1.2f); }
    // Long enough for the results panel's delayed fade-in, its stars and its lines counting up.
    void WaitForResults() { host.StepSeconds(Vyn::WordConnect::Demo::ResultsUI::RevealSeconds + 0.2f); }
    std::string TextOf(const std::string& name) const;
    // The amount a row of the results panel shows.
    std::string AmountOf(const std::string& row) const;

    Engine::TestHost host;
    Engine::UITestDriver driver{host};
    Vyn::WordConnect::WordConnectManager* controller = nullptr;
    Vyn::WordConnect::Editor::WordConnectLevelSelectHandler* handler = nullptr;
    Vyn::WordConnect::Demo::ResultsUI* results = nullptr;
    Vyn::MinigameBase::UI::GamePopupUI* popup = nullptr;
    std::unique_ptr<App::AutoPlayer> player;
};

// A data folder of its own, made before the world that uses it (bases are made in order).
struct FreshDataFolder {
    TestSupport::TempFolder dataFolder;
};

// A world on a fresh profile in a data folder of its own.
class ShellFixture : public ::testing::Test, protected FreshDataFolder, public ShellWorld {
protected:
    ShellFixture();
    explicit ShellFixture(const std::filesystem::path& assetsFolder);
};

}  // namespace ShellTests
