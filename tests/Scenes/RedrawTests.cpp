#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"
#include "Render/HeadlessBackend.h"
#include "Runtime/KorvelBootstrap.h"
#include "Scenes/SceneRegistry.h"
#include "Support/TempFolder.h"
#include "VynTween/Runtime/VynTween.h"
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ShellTests {
namespace {

using namespace Engine;

class Ticker : public Behaviour {
public:
    ENGINE_COMPONENT(Ticker)
    void Tick() { ++ticks; }
    int ticks = 0;
};

// The whole game as it starts, on a fresh data folder, stepped past the intro to the level select.
class RedrawTest : public ::testing::Test {
protected:
    RedrawTest()
    {
        Platform::FileSystem::SetPersistentDataPath(data.Path());
        Platform::FileSystem::SetAssetsPath(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets");
        Korvel::WordConnect::KorvelBootstrap::Register();
        Scenes::SceneRegistry::RegisterAll();
        Application::Start();
    }
    ~RedrawTest() override
    {
        Application::Reset();
        Korvel::WordConnect::ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath({});
        Platform::FileSystem::SetAssetsPath({});
    }

    // Frames while the engine asks for them, then what it says with nothing touched.
    bool SettlesWithin(float seconds)
    {
        const double end = host.now() + seconds;
        while (Redraw::Needed() && host.now() < end)
            host.Step();
        return !Redraw::Needed();
    }

    TestSupport::TempFolder data;
    TestHost host{450, 800};
    Render::HeadlessBackend images;  // the art, decoded as the game does
};

TEST_F(RedrawTest, AnIdleScreenNeedsNothingUntilATweenATimerOrInputCanChangeIt)
{
    host.Step();
    EXPECT_TRUE(Redraw::Needed()) << "the intro animates";
    host.StepSeconds(2.0f);
    EXPECT_TRUE(Redraw::Needed()) << "the intro animates for its whole time";
    ASSERT_TRUE(SettlesWithin(8.0f)) << "the level select, once shown, is idle";
    EXPECT_TRUE(FindFirstObjectByType<Vyn::WordConnect::Editor::WordConnectLevelSelectHandler>()->IsLevelSelectionVisible());
    host.AdvanceRealTime(5.0);
    EXPECT_FALSE(Redraw::Needed()) << "nothing becomes due by itself";

    // A running tween asks for every frame until it ends.
    Vyn::Tweening::VynTween::Value(0, 1, 0.5f, Vyn::Tweening::Easing::EASE_IN_OUT_SINE, {}, {});
    EXPECT_TRUE(Redraw::Needed());
    host.StepFrames(10);
    EXPECT_TRUE(Redraw::Needed());
    EXPECT_TRUE(SettlesWithin(1.0f));

    // A timer is due at its time and not before.
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    host.Step();
    ASSERT_FALSE(Redraw::Needed());
    ticker->InvokeRepeating(Delegate<>(ticker, &Ticker::Tick), 2.0f, 10.0f);
    EXPECT_NEAR(Redraw::NextDue(), Time::realtimeAtFrameStart() + 2.0, 1e-6);
    host.AdvanceRealTime(1.9);
    EXPECT_FALSE(Redraw::Needed());
    host.AdvanceRealTime(0.1);
    EXPECT_TRUE(Redraw::Needed());
    host.Step(static_cast<float>(host.now() - Time::realtimeAtFrameStart()));  // the frame a waiting loop runs
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_FALSE(Redraw::Needed());

    // Input asks for a frame at once.
    InputEvent move;
    move.type = InputEvent::Type::PointerMove;
    move.position = {200, 400};
    InputSystem::QueueEvent(move);
    EXPECT_TRUE(Redraw::Needed());
}

TEST_F(RedrawTest, ALevelLeftAloneIsDrawnAgainWhenItsClockShowsTheNextSecond)
{
    ASSERT_TRUE(SettlesWithin(10.0f));
    FindFirstObjectByType<Vyn::WordConnect::Editor::WordConnectLevelSelectHandler>()->OnLevelSelected({1, 0.0f, false});
    ASSERT_TRUE(SettlesWithin(5.0f));
    ASSERT_TRUE(Vyn::WordConnect::WordConnectManager::Instance()->IsGameActive());
    const double due = Redraw::NextDue();
    EXPECT_GT(due, host.now());
    EXPECT_LE(due, host.now() + 1.0);
}

}  // namespace
}  // namespace ShellTests
