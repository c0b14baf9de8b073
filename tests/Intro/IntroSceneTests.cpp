/*
 * Tests the intro scene at two levels. The first test registers the scene builder by hand beside
 * an empty game scene and looks at what was built; the second starts the whole application through
 * the scene registry, with real assets, and follows the hand-over to the game. Both need a
 * TestHost before any scene is loaded, and both look objects up by path in the active scene.
 */
#include "Scenes/IntroScene.h"
#include "Scenes/SceneRegistry.h"

#include "Intro/GlitchLogoAnimator.h"
#include "Intro/GlitchTextAnimator.h"
#include "Intro/IntroLoader.h"
#include "Intro/TextGlitch.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Image.h"
#include "Platform/FileSystem.h"
#include "Render/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Engine;

namespace {

std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }

// Tries the path below each root of the active scene and returns the first match, or null. The
// path is relative to the root, so the root's own name must be left out.
GameObject* Find(const std::string& path)
{
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (Transform* found = root->transform()->Find(path))
            return found->gameObject();
    }
    return nullptr;
}

TEST(IntroScene, ShowsTheGlitchingLogoTitleAndLoadingLine)
{
    TestHost host;
    SceneManager::Register(Scenes::IntroScene::name,
                           [](Scene& scene) { Scenes::IntroScene::BuildWith(scene, Scenes::IntroScene::Options{}); });
    SceneManager::Register("Demo - Portrait", [](Scene&) {});
    SceneManager::LoadScene(Scenes::IntroScene::name);
    host.StepFrames(3);

    for (const char* ghost : {"Safe Area/Logo Slot/Logo Group/Logo_RedGhost", "Safe Area/Logo Slot/Logo Group/Logo_CyanGhost",
                              "Safe Area/Text Column/Title Group/Title_RedGhost", "Safe Area/Text Column/Title Group/Title_CyanGhost"})
        EXPECT_NE(Find(ghost), nullptr) << ghost;
    EXPECT_EQ(FindObjectsByType<GlitchLogoAnimator>().size(), 1u);
    ASSERT_NE(FindFirstObjectByType<GlitchTextAnimator>(), nullptr);
    // Read from a ghost and not from the title, which also shows that the text was passed on to
    // the layers.
    EXPECT_EQ(FindFirstObjectByType<GlitchTextAnimator>()->cyanText()->text(), "NỐI CHỮ");
    EXPECT_NE(Find("Safe Area/Text Column/Loading Line")->GetComponent<TextGlitch>(), nullptr);
    ASSERT_NE(FindFirstObjectByType<IntroLoader>(), nullptr);
    EXPECT_EQ(FindFirstObjectByType<IntroLoader>()->sceneName, "Demo - Portrait");
}

// The game as it starts: the intro opens first, holds three seconds while the game scene loads,
// then the game scene replaces it.
TEST(IntroScene, OpensTheGameAndHandsOverAfterThreeSeconds)
{
    TestHost host;
    Render::HeadlessBackend backend;  // decodes the art
    LogCapture log;
    // This path is global, so it is set before the scenes are registered and cleared again at the
    // end for the tests that follow.
    Platform::FileSystem::SetAssetsPath(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets");
    Scenes::SceneRegistry::RegisterAll();
    ASSERT_EQ(SceneManager::BuildSettings().front(), "IntroScene");
    Application::Start();
    EXPECT_EQ(ActiveScene(), "IntroScene");
    EXPECT_NE(Find("Backdrop")->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_NE(Find("Safe Area/Logo Slot/Logo Group/Logo")->GetComponent<Image>()->sprite(), nullptr);
    // 2.9 s and then 0.2 s more make 3.1 s, so the two checks bracket the three-second hold.
    host.StepSeconds(2.9f);
    EXPECT_EQ(ActiveScene(), "IntroScene");
    host.StepSeconds(0.2f);
    EXPECT_EQ(ActiveScene(), "Demo - Portrait");
    EXPECT_EQ(SceneManager::GetSceneByName("IntroScene"), nullptr);
    EXPECT_EQ(FindFirstObjectByType<IntroLoader>(true), nullptr);
    // Covers everything logged since before registration, so an error while loading either scene
    // fails the test as well.
    for (const LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
    Platform::FileSystem::SetAssetsPath({});
}

}  // namespace
