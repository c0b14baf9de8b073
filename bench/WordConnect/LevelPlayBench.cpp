/*
 * Times whole play-throughs of an eight-word level, with the controller driven directly and no
 * scene loaded. The setup searches for a layout that holds all the words, starts the level once to
 * work out which wheel buttons spell each word, and stops it. The timed loop then replays those
 * buttons, and a count of finish events confirms that each pass completed the level.
 */
#include "BenchDictionary.h"
#include "Engine/Core/AnimationCurve.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RandomGenerator.h"
#include "Engine/Core/TestHost.h"
#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace Vyn::WordConnect;

std::shared_ptr<WordConnectConfigurationData> EightWordLevel()
{
    auto level = std::make_shared<WordConnectConfigurationData>();
    level->SetDictionaryAsset(std::make_shared<WordHintDictionary>(Bench::EightWords()));
    level->SetCompletionPointTimeCurve(Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -1.0f, -1.0f}}));
    level->SetExpectedTimeCompletion(60);
    level->SetLetterHintsAvailable(2);
    // The first seed whose layout places every word, as an authored level does.
    for (uint32_t seed = 1;; ++seed) {
        // The search ends only at a full layout, so the word list must allow one; a change to the
        // words can make this setup longer.
        Engine::RandomGenerator random(seed);
        auto layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(*level->DictionaryAsset(), false, random);
        if (layout.size() == level->DictionaryAsset()->WordHintPairs.size()) {
            level->SetWordVectors(std::move(layout));
            return level;
        }
    }
}

// The wheel buttons a player drags over to spell each word of the level.
std::vector<std::vector<LetterInput>> Spellings(const WordConnectManager& manager)
{
    std::vector<std::vector<LetterInput>> spellings;
    for (const std::u16string& word : manager.WordConnectState()->WordsInCrossword) {
        // Tracks buttons already taken, afresh for each word: "nhanh" needs two different n
        // buttons and two different h buttons.
        std::vector<bool> used(manager.AvailableLetters().size(), false);
        std::vector<LetterInput>& buttons = spellings.emplace_back();
        for (char16_t letter : word) {
            size_t button = 0;
            // Relies on the wheel holding each letter as often as the word uses it, as there is no
            // other end to the search.
            while (used[button] || manager.AvailableLetters()[button].letter != letter)
                ++button;
            used[button] = true;
            buttons.push_back(manager.AvailableLetters()[button]);
        }
    }
    return spellings;
}

// A whole level through the controller alone: start, one letter hint, every word spelled and
// submitted (a wrong one among them), until it finishes.
void BM_PlayLevelThroughController(benchmark::State& state)
{
    Engine::TestHost host;
    auto* manager = Engine::GameObject::Create("Game")->AddComponent<WordConnectManager>();
    const auto level = EightWordLevel();
    size_t finished = 0;
    manager->Finish.Subscribe([&finished](WordConnectResult) { ++finished; });
    // The words and wheel letters are read from a started game, so it is started once here. The
    // loop reuses these buttons, which relies on later starts offering the same ones.
    manager->StartGame(level);
    const auto spellings = Spellings(*manager);
    manager->ForceStop();

    for (auto _ : state) {
        manager->StartGame(level);
        manager->RevealLetterHint();
        manager->HandleLetterInput(spellings[0][0]);
        manager->SubmitWord();  // a one-letter miss
        // Submitting the last of these words has to finish the level before the next iteration
        // starts it again.
        for (const auto& buttons : spellings) {
            for (const LetterInput& button : buttons)
                manager->HandleLetterInput(button);
            manager->SubmitWord();
        }
    }
    // One finish per iteration is expected, so the setup game ended by ForceStop must not raise
    // one.
    if (finished != static_cast<size_t>(state.iterations()))
        state.SkipWithError("a level did not finish");
    state.counters["words"] = static_cast<double>(spellings.size());
}
BENCHMARK(BM_PlayLevelThroughController)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
