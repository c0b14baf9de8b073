/*
 * Times two costs of the portrait game scene with a large level: building the level's grid, and a
 * frame in which all its words play the found animation. Each benchmark makes its own Screen,
 * which points stored data at a temporary folder, loads the scene, finds its manager and grid, and
 * starts a level made in code. The setup has to finish in that order before the timed loop uses
 * the grid.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TestHost.h"
#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"
#include "Scenes/DemoPortraitScene.h"
#include "Support/TempFolder.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

// Ten words over a 12 × 12 grid: five across, five down, crossing each other.
std::shared_ptr<WordConnectConfigurationData> TwelveByTwelveLevel()
{
    auto dictionary = std::make_shared<WordHintDictionary>();
    std::vector<WordVector> vectors;
    const auto add = [&](int index, GridPosition origin, bool isDown) {
        std::u16string word;
        // Each word is a run of twelve consecutive letters from its index on: index 3 gives
        // "defghijklmno".
        for (int i = 0; i < 12; ++i)
            word.push_back(static_cast<char16_t>(u'a' + (index + i) % 26));
        // The dictionary and the word's vector share this one pair object.
        auto pair = std::make_shared<WordHintPair>(WordHintPair{word, u"clue"});
        dictionary->WordHintPairs.push_back(pair);
        vectors.emplace_back(pair, origin, isDown);
    };
    // Integer division drops the fraction, so the rows are 0, -2, -5, -8 and -11, from the first
    // of the twelve to the last.
    for (int i = 0; i < 5; ++i)
        add(i, GridPosition(0, -i * 11 / 4), false);
    // Columns 0, 2, 5, 8 and 11; starting at index 5 keeps these words different from the across
    // ones.
    for (int i = 0; i < 5; ++i)
        add(5 + i, GridPosition(i * 11 / 4, 0), true);
    auto level = std::make_shared<WordConnectConfigurationData>();
    level->SetDictionaryAsset(dictionary);
    level->SetWordVectors(std::move(vectors));
    return level;
}

// The hint buttons and the coins read the progress store: one of the run's own, never the user's.
struct ScratchData {
    ScratchData() { Platform::FileSystem::SetPersistentDataPath(folder.Path()); }
    ~ScratchData()
    {
        // Reset runs while the folder still exists, since members are destroyed only after this
        // body.
        Korvel::WordConnect::ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath({});
    }
    TestSupport::TempFolder folder;
};

// Member order matters: `data` comes first, so the data path is redirected before the host and
// scene start, and on the way out the host goes before the folder does.
struct Screen {
    Screen()
    {
        SceneManager::Register("Demo - Portrait (bench)", [](Scene& scene) {
            Scenes::DemoPortraitScene::BuildWith(scene, Scenes::DemoPortraitScene::Options{{}, 0, {}});
        });
        SceneManager::LoadScene("Demo - Portrait (bench)");
        host.Step();
        controller = FindFirstObjectByType<WordConnectManager>();
        grid = FindFirstObjectByType<WordConnectGridManager>();
        controller->StartGame(TwelveByTwelveLevel());
        // Untimed frames, so that work following the start does not fall into the first
        // measurement.
        host.StepFrames(2);
    }

    ScratchData data;
    TestHost host;
    WordConnectManager* controller = nullptr;
    WordConnectGridManager* grid = nullptr;
};

void BM_BuildLevelGrid(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        screen.grid->BuildActiveLayouts();
        state.PauseTiming();
        screen.host.Step();  // the end of the frame removes the old tiles' components
        state.ResumeTiming();
    }
    // Read after the last rebuild and its clean-up step, so old tiles are not meant to be in the
    // count.
    state.counters["cells"] = static_cast<double>(screen.grid->GridLayout()->transform()->childCount());
}
BENCHMARK(BM_BuildLevelGrid)->Unit(benchmark::kMicrosecond);

void BM_FoundAnimationFrame(benchmark::State& state)
{
    Screen screen;
    // Long animations, so that every tile is still blending and pulsing in each measured frame.
    screen.grid->SetAnimation(1.0e6f, 0.0f, 1.05f);
    // Marked once, after the durations are set; the timed loop then only steps the running
    // animations.
    for (const auto& tile : screen.grid->WordTiles())
        tile->SetWordFound();
    for (auto _ : state)
        screen.host.Step();
    state.counters["tiles"] = static_cast<double>(screen.grid->LetterTiles().size());
}
BENCHMARK(BM_FoundAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
