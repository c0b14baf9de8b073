#include "Intro/IntroLoader.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/EnhancedTouchSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

constexpr const char* gameScene = "Demo - Portrait";
constexpr float frameSeconds = 0.25f;  // exact in binary, so frame counts come out exact

// An intro stand-in holding only the loader, and an empty game scene.
class IntroLoaderTest : public ::testing::Test {
protected:
    void OpenIntro(const std::string& target = gameScene)
    {
        SceneManager::Register("IntroScene", [target](Scene&) {
            GameObject::Create("Loader")->AddComponent<IntroLoader>()->sceneName = target;
        });
        SceneManager::Register(gameScene, [](Scene&) { GameObject::Create("Game"); });
        SceneManager::LoadScene("IntroScene");
    }

    std::string ActiveScene() const { return SceneManager::GetActiveScene()->name(); }

    // Real seconds from opening the intro until the game scene replaced it (-1 if it never did).
    float SecondsUntilGameScene(float limit = 20.0f)
    {
        while (host.now() < limit) {
            host.Step(frameSeconds);
            if (ActiveScene() == gameScene)
                return static_cast<float>(host.now());
        }
        return -1.0f;
    }

    TestHost host;
};

struct LoadCase {
    const char* name;
    double loadSeconds;
    float timeScale;
    float expectedSwitch;  // real seconds, frame-exact at 0.25 s frames
};

class IntroLoaderTiming : public IntroLoaderTest, public ::testing::WithParamInterface<LoadCase> {};

// The loop adds each frame's time before waiting, and activation lands in the frame that sees both
// conditions met: the intro's last frame is the one that completes the minimum time (3.0 s here),
// and a slow load switches in the frame after it reports ready.
TEST_P(IntroLoaderTiming, HoldsForTheMinimumTimeAndTheLoad)
{
    const LoadCase& c = GetParam();
    SceneManager::SetSimulatedLoadSeconds(gameScene, c.loadSeconds);
    Time::SetTimeScale(c.timeScale);
    OpenIntro();
    EXPECT_FLOAT_EQ(SecondsUntilGameScene(), c.expectedSwitch);
}

INSTANTIATE_TEST_SUITE_P(Loads, IntroLoaderTiming,
    ::testing::Values(
        LoadCase{"InstantLoad", 0.0, 1.0f, 3.25f},
        LoadCase{"OneSecondLoadStillShowsThreeSeconds", 1.0, 1.0f, 3.25f},
        // Loading starts in the first frame (0.25 s), reaches 0.9 at 5.25 s, switches next frame.
        LoadCase{"FiveSecondLoadSwitchesWhenReady", 5.0, 1.0f, 5.5f},
        LoadCase{"PausedTimeScaleDoesNotStretchTheIntro", 1.0, 0.0f, 3.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroLoaderTest, IntroStaysUpUntilTheLoadIsReady)
{
    SceneManager::SetSimulatedLoadSeconds(gameScene, 5.0);
    OpenIntro();
    host.StepSeconds(5.0f, frameSeconds);
    EXPECT_EQ(ActiveScene(), "IntroScene");
    ASSERT_NE(SceneManager::GetSceneByName("IntroScene"), nullptr);
}

TEST_F(IntroLoaderTest, MissingTargetLogsOnceAndKeepsTheIntro)
{
    LogCapture log;
    OpenIntro("Not A Scene");
    host.StepSeconds(10.0f, frameSeconds);
    EXPECT_EQ(log.Count(LogLevel::Error, "Intro target scene is missing from build settings."), 1u);
    EXPECT_EQ(ActiveScene(), "IntroScene");
    EXPECT_NE(FindFirstObjectByType<IntroLoader>(), nullptr);
}

TEST_F(IntroLoaderTest, EnablesEnhancedTouchAtCreation)
{
    EnhancedTouchSupport::Disable();
    OpenIntro();
    EXPECT_TRUE(EnhancedTouchSupport::enabled());
}

}  // namespace
