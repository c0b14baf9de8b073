/*
 * Starts one run of the game for shell tests and gives them shortcuts for acting on it and reading
 * it. The constructor prepares the profile store, registers the scenes, loads the game screen and
 * then keeps raw pointers to its main components, so those pointers are only good while that scene
 * stays loaded. It returns once the player has waited for the level select, so a test can click at
 * once.
 */
#include "Scenes/Support/ShellFixture.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/LevelSelectScene.h"
#include "Support/FindByName.h"

#include <filesystem>

namespace ShellTests {

using namespace Engine;
using Korvel::WordConnect::ProgressStore;
using Vyn::MinigameBase::LevelSelect::LevelButton;
using Vyn::MinigameBase::UI::GamePopupUI;
using Vyn::WordConnect::WordConnectManager;
using Vyn::WordConnect::WordConnectResult;
using Vyn::WordConnect::Demo::ResultsUI;
using Vyn::WordConnect::Editor::WordConnectLevelSelectHandler;

namespace {

const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

}  // namespace

ShellFixture::ShellFixture() : ShellFixture(sourceAssets) {}

ShellFixture::ShellFixture(const std::filesystem::path& assetsFolder) : ShellWorld(assetsFolder, dataFolder.Path()) {}

ShellWorld::ShellWorld(const std::filesystem::path& assetsFolder, const std::string& dataFolder)
{
    ProgressStore::Reset();
    // The path must be set between the reset and the initialisation, so that the store opens the
    // profile in this folder; a second world on the same folder continues that profile.
    Platform::FileSystem::SetPersistentDataPath(dataFolder);
    ProgressStore::Initialize();
    // The folder is captured by copy because the builder stays registered after the constructor's
    // reference parameter is gone.
    SceneManager::Register(Scenes::DemoPortraitScene::name, [assetsFolder](Scene& scene) {
        Scenes::DemoPortraitScene::BuildWith(scene, {{}, 0, assetsFolder, true});
    });
    SceneManager::Register(Scenes::LevelSelectScene::name,
                           [](Scene& scene) { Scenes::LevelSelectScene::BuildWith(scene, {}); });
    SceneManager::LoadScene(Scenes::DemoPortraitScene::name);
    // One frame runs before the components are looked up.
    host.Step();
    controller = FindFirstObjectByType<WordConnectManager>();
    handler = FindFirstObjectByType<WordConnectLevelSelectHandler>();
    results = FindFirstObjectByType<ResultsUI>();
    popup = FindFirstObjectByType<GamePopupUI>();
    player = std::make_unique<App::AutoPlayer>(host);
    player->WaitForLevelSelect();
}

ShellWorld::~ShellWorld()
{
    // The player works on the host, so it goes first, while the host is still alive.
    player.reset();
    ProgressStore::Reset();
    Platform::FileSystem::SetPersistentDataPath({});
}

GameObject* ShellWorld::Find(const std::string& name) const
{
    GameObject* found = TestSupport::FindByName(name);
    if (!found)
        ADD_FAILURE() << "no object " << name;
    return found;
}

void ShellWorld::Click(GameObject* object) { driver.Click(*static_cast<RectTransform*>(object->transform())); }

LevelButton* ShellWorld::ButtonFor(int level) const
{
    // Only the buttons of the page now shown are searched, and empty slots are skipped. A level on
    // another page records a failure and gives null.
    for (const auto& button : Screen().LevelButtons()) {
        if (button && button->LevelNumber() == level)
            return button.get();
    }
    ADD_FAILURE() << "no button for level " << level << " on the page shown";
    return nullptr;
}

void ShellWorld::FinishWith(const WordConnectResult& result)
{
    // The level is stopped before the event is raised by hand, so listeners get the given result
    // with no level still running.
    controller->ForceStop();
    controller->Finish.Raise(result);
}

std::string ShellWorld::TextOf(const std::string& name) const { return Find(name)->GetComponent<TextLabel>()->text(); }

std::string ShellWorld::AmountOf(const std::string& row) const
{
    // Each row has a child of its own called "Amount", so the search starts from the row; a search
    // by that name alone could find another row's.
    return Find(row)->transform()->Find("Amount")->gameObject()->GetComponent<TextLabel>()->text();
}

}  // namespace ShellTests
