// A frame of the game in play, headless as --autoplay runs it: the real scenes and services,
// level 1 started from the level select, the pointer dragging across the wheel.
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/UITestDriver.h"
#include "Platform/FileSystem.h"
#include "Render/HeadlessBackend.h"
#include "Runtime/KorvelBootstrap.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/SceneRegistry.h"
#include "Support/TempFolder.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace Engine;
using Vyn::WordConnect::Demo::LetterInputUI;
using Vyn::WordConnect::Editor::WordConnectLevelSelectHandler;

struct GameInPlay {
    GameInPlay() : host(450, 800), driver(host)
    {
        Platform::FileSystem::SetPersistentDataPath(data.Path());
        Platform::FileSystem::SetAssetsPath(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets");
        Korvel::WordConnect::KorvelBootstrap::Register();
        Scenes::SceneRegistry::RegisterAll();
        Application::Start(Scenes::DemoPortraitScene::name);
        host.StepSeconds(3.0f);
        FindFirstObjectByType<WordConnectLevelSelectHandler>()->OnLevelSelected({1, 0.0f, false});
        host.StepSeconds(3.0f);
        const auto& letters = FindFirstObjectByType<LetterInputUI>()->LetterInputs();
        first = UITestDriver::Center(*letters.at(0)->Rect());
        second = UITestDriver::Center(*letters.at(1)->Rect());
    }
    ~GameInPlay()
    {
        Application::Reset();
        Platform::FileSystem::SetPersistentDataPath({});
        Platform::FileSystem::SetAssetsPath({});
    }

    // Back and forth between two letters: each move adds or takes back the second one.
    void DragFrame(bool toSecond) { driver.MoveTo(toSecond ? second : first); }

    TestHost host;
    Render::HeadlessBackend headless;  // the image decoder, as --autoplay has it
    UITestDriver driver;
    TestSupport::TempFolder data;
    Vector2 first;
    Vector2 second;
};

// With `drawList`, also the draw list a backend builds from each frame.
void BM_FrameInPlay(benchmark::State& state, bool drawList)
{
    GameInPlay game;
    DrawList list;
    game.driver.Press(game.first);
    bool toSecond = true;
    for (auto _ : state) {
        game.DragFrame(toSecond);
        toSecond = !toSecond;
        if (drawList) {
            list.Build();
            benchmark::DoNotOptimize(list.commands.data());
        }
    }
    game.driver.Release(game.first);
}
BENCHMARK_CAPTURE(BM_FrameInPlay, headless, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameInPlay, withDrawList, true)->Unit(benchmark::kMicrosecond);

// A level on screen with nothing touched.
void BM_IdleFrameInPlay(benchmark::State& state)
{
    GameInPlay game;
    for (auto _ : state)
        game.host.Step();
}
BENCHMARK(BM_IdleFrameInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
