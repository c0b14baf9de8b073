/*
 * Lays out crosswords by trial: random unplaced words go to a CrosswordPlacementSearch, which
 * looks for a crossing with the words placed so far. GetVectorCrosswordLayout gathers the pairs
 * and their upper-case letters, sizes the search area, puts down the first word and loops until
 * nothing is pending or the failure cycles run out. A placed word must enter both the result and
 * the search, because later words are tested against the search alone. GetValidWordVector makes
 * one such placement against a given layout.
 */
#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordPlacementSearch.h"
#include "WordConnect/Runtime/Scripts/GridRelated/LetterCase.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vyn::WordConnect {
namespace {

// A word still to be placed. `pair` points into the dictionary's own vector, so it holds only
// while that vector is unchanged. The letters are kept as an offset because upperLetters can
// reallocate while it is being filled.
struct PendingPair {
    const std::shared_ptr<WordHintPair>* pair;
    size_t upperStart;  // into Workspace::upperLetters
    size_t length;
    int failCount;
    // The search is deterministic and the layout only grows, so a pair that found no place in a
    // layout of this size finds none until another word is placed.
    size_t failedAtLayoutSize;
};

// What one layout run needs besides its result, kept between runs so that a run allocates only
// the vectors it returns.
struct Workspace {
    CrosswordPlacementSearch search;
    std::u16string upperLetters;
    std::vector<PendingPair> pending;
    std::vector<size_t> eligible;
};

// Converts unit by unit and so keeps the length: letter i of the result still belongs to cell i of
// the word.
void AppendUpperLetters(std::u16string_view word, std::u16string& letters)
{
    for (char16_t letter : word)
        letters.push_back(LetterCase::Upper(letter));
}

void CollectPending(const WordHintDictionary& dictionary, Workspace& workspace)
{
    const auto& pairs = dictionary.WordHintPairs;
    if (pairs.empty())
        throw std::invalid_argument("the dictionary has no words");
    workspace.pending.clear();
    workspace.upperLetters.clear();
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (!pairs[i] || pairs[i]->Word.empty())
            throw std::invalid_argument("the dictionary holds an empty word");
        // This compares the shared pointers, not the text: two separate pair objects with the same
        // word both pass.
        if (std::find(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(i), pairs[i]) != pairs.begin() + static_cast<std::ptrdiff_t>(i))
            throw std::invalid_argument("the dictionary lists the same pair twice");
        // The offset is taken before the letters are appended. SIZE_MAX equals no layout size, so
        // the first attempt at a pair is not skipped.
        workspace.pending.push_back({&pairs[i], workspace.upperLetters.size(), pairs[i]->Word.size(), 0, SIZE_MAX});
        AppendUpperLetters(pairs[i]->Word, workspace.upperLetters);
    }
}

// Every word crosses a placed one, so no letter lies farther from the first word's origin than
// the letters of all words together; the zone adds one cell.
int LayoutReach(const std::vector<PendingPair>& pending)
{
    // Words of 3 and 4 letters give 1 + 3 + 4 = 8, so the search area runs from (-8, -8) to (8,
    // 8), 17 cells each way.
    size_t reach = 1;
    for (const PendingPair& pair : pending)
        reach += pair.length;
    // The limit keeps the area's side, 2 * reach + 1, within int when the search computes it.
    if (reach > static_cast<size_t>(INT_MAX / 4))
        throw std::invalid_argument("the dictionary is too large to lay out");
    return static_cast<int>(reach);
}

// The view points into upperLetters and is valid until that string next changes; within a run it
// is filled once, before any word is placed.
std::u16string_view UpperWord(const Workspace& workspace, const PendingPair& pair)
{
    return std::u16string_view(workspace.upperLetters).substr(pair.upperStart, pair.length);
}

void LogLayout(const std::vector<WordVector>& placed, const std::vector<PendingPair>& excluded, int cycle)
{
    Engine::Log::Info("Order of words:");
    for (size_t i = 0; i < placed.size(); ++i)
        Engine::Log::Info(std::to_string(i) + ". " + Engine::Text::ToUtf8(placed[i].WordHintPair->Word));
    Engine::Log::Info("Excluded " + std::to_string(excluded.size()) + " words after " + std::to_string(cycle)
                      + " failure cycles:");
    for (const PendingPair& pending : excluded)
        Engine::Log::Info(Engine::Text::ToUtf8((*pending.pair)->Word));
}

// The pending pair to try next: one of those that failed no more often than `cycle` times.
std::optional<size_t> PickEligible(Workspace& workspace, int cycle, Engine::RandomGenerator& random)
{
    workspace.eligible.clear();
    for (size_t i = 0; i < workspace.pending.size(); ++i) {
        // In cycle 0 a pair that has failed once has count 1 and sits out. It returns in cycle 1,
        // after the other pending pairs have been placed or have failed too.
        if (workspace.pending[i].failCount <= cycle)
            workspace.eligible.push_back(i);
    }
    if (workspace.eligible.empty())
        return std::nullopt;
    // The result is an index into pending and goes stale at the next erase. The generator is drawn
    // from only when something is eligible, so an empty pick leaves its sequence alone.
    return workspace.eligible[static_cast<size_t>(random.Range(0, static_cast<int>(workspace.eligible.size())))];
}

void PlaceFirstWord(Workspace& workspace, std::vector<WordVector>& layout, Engine::RandomGenerator& random)
{
    auto& pending = workspace.pending;
    const int first = random.Range(0, static_cast<int>(pending.size()));
    // Copied, not referenced, because the erase below removes the element and shifts those after
    // it.
    const PendingPair firstPair = pending[static_cast<size_t>(first)];
    pending.erase(pending.begin() + first);
    const bool firstIsDown = random.Value() <= AbstractedCrosswordAlgorithm::FirstWordDownWeight();
    layout.emplace_back(*firstPair.pair, GridPosition(0, 0), firstIsDown);
    workspace.search.Add(layout.back(), UpperWord(workspace, firstPair));
}

}  // namespace

std::vector<WordVector> AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(const WordHintDictionary& wordHintDictionary,
                                                                               bool debugAlgorithm, Engine::RandomGenerator& random)
{
    // The buffers outlive the call, one set for each thread. Whatever an earlier run left, even
    // one that threw, is cleared by CollectPending and Reset before use.
    thread_local Workspace workspace;
    CollectPending(wordHintDictionary, workspace);
    // Must come before PlaceFirstWord, which takes its pair out of pending and would leave that
    // word's length out of the sum.
    const int reach = LayoutReach(workspace.pending);
    workspace.search.Reset(GridPosition(-reach, -reach), GridPosition(reach, reach));
    std::vector<WordVector> layout;
    layout.reserve(workspace.pending.size());
    PlaceFirstWord(workspace, layout, random);

    auto& pending = workspace.pending;
    int cycle = 0;
    while (!pending.empty()) {
        // With a limit of 10 the cycles 0 to 9 run, so a pair that is left out has failed ten
        // times.
        if (static_cast<float>(cycle) >= _failedAttemptLimit)
            break;
        const std::optional<size_t> picked = PickEligible(workspace, cycle, random);
        if (!picked) {
            ++cycle;
            continue;
        }
        PendingPair& attempt = pending[*picked];
        GridPosition origin;
        bool isDown = false;
        // A pair already tried at this layout size skips the search but still counts as failed;
        // without that count the cycle would not advance and the loop would not end. A lone pair
        // that cannot cross the first word is searched once and then merely counted nine more
        // times.
        if (attempt.failedAtLayoutSize != layout.size() && workspace.search.Find(UpperWord(workspace, attempt), origin, isDown)) {
            layout.emplace_back(*attempt.pair, origin, isDown);
            // `attempt` refers to an element of pending, so its letters must be read before the
            // erase below.
            workspace.search.Add(layout.back(), UpperWord(workspace, attempt));
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(*picked));
        } else {
            ++attempt.failCount;
            attempt.failedAtLayoutSize = layout.size();
        }
    }

    if (debugAlgorithm)
        LogLayout(layout, pending, cycle);
    return layout;
}

WordVector AbstractedCrosswordAlgorithm::GetValidWordVector(const std::shared_ptr<WordHintPair>& givenPair,
                                                            const std::vector<WordVector>& currentVectorGrid)
{
    if (currentVectorGrid.empty())
        return WordVector();
    // Inverted extremes, so that the first cell seen sets both corners.
    GridPosition minCorner(INT_MAX, INT_MAX);
    GridPosition maxCorner(INT_MIN, INT_MIN);
    for (const WordVector& placed : currentVectorGrid) {
        // Influenced cells count towards the corners as well, because the search marks them too
        // and does not check that they lie inside its area.
        for (const auto* cells : {&placed.OccupiedPositions, &placed.InfluencedPositions}) {
            for (GridPosition cell : *cells) {
                minCorner = GridPosition(std::min(minCorner.x, cell.x), std::min(minCorner.y, cell.y));
                maxCorner = GridPosition(std::max(maxCorner.x, cell.x), std::max(maxCorner.y, cell.y));
            }
        }
    }
    CrosswordPlacementSearch search;
    search.Reset(minCorner, maxCorner);
    std::u16string upper;
    // Words are added in list order, which decides which crossing Find reports first.
    for (const WordVector& placed : currentVectorGrid) {
        upper.clear();
        AppendUpperLetters(placed.WordHintPair->Word, upper);
        search.Add(placed, upper);
    }
    upper.clear();
    AppendUpperLetters(givenPair->Word, upper);
    GridPosition origin;
    bool isDown = false;
    if (!search.Find(upper, origin, isDown))
        return WordVector();
    return WordVector(givenPair, origin, isDown);
}

LetterGrid AbstractedCrosswordAlgorithm::GetEmptyCharacterLayout(GridPosition dimensions)
{
    // u'\0' stands for an empty cell; CrosswordLetterGrid tests for it when it marks influence
    // zones.
    return LetterGrid(dimensions.x, dimensions.y, u'\0');
}

}  // namespace Vyn::WordConnect
