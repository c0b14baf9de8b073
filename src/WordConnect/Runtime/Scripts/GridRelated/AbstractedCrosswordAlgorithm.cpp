#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/LetterCase.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vyn::WordConnect {
namespace {

struct PendingPair {
    std::shared_ptr<WordHintPair> pair;
    std::u16string upperWord;
    int failCount = 0;
    // The search is deterministic and the layout only grows, so a pair that found no place in a
    // layout of this size finds none until another word is placed.
    size_t failedAtLayoutSize = SIZE_MAX;
};

// A straight word as arithmetic: the cells its letters span and the cells its influence zone adds
// (both long sides, the cell before it and, from two letters on, the cell after it). Answers
// exactly what CheckForOverlap answers from the cell lists, without building them per candidate.
struct Segment {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    GridPosition before, after;
    bool isDown = false;
    bool hasAfter = false;

    Segment(GridPosition origin, bool down, int length) : isDown(down), hasAfter(length >= 2)
    {
        const GridPosition step = down ? GridPosition::down() : GridPosition::right();
        const GridPosition last = origin + step * (length - 1);
        minX = std::min(origin.x, last.x);
        maxX = std::max(origin.x, last.x);
        minY = std::min(origin.y, last.y);
        maxY = std::max(origin.y, last.y);
        before = origin + (down ? GridPosition::up() : GridPosition::left());
        after = last + step;
    }

    explicit Segment(const WordVector& vector)
        : Segment(vector.OriginPosition, vector.IsDown, static_cast<int>(vector.OccupiedPositions.size()))
    {
    }

    bool Covers(GridPosition cell) const { return cell.x >= minX && cell.x <= maxX && cell.y >= minY && cell.y <= maxY; }

    // Whether a letter of `other` lies on this word or in its influence zone.
    bool Blocks(const Segment& other) const
    {
        const int sideX = isDown ? 1 : 0;
        const int sideY = isDown ? 0 : 1;
        const bool onOrBeside = other.minX <= maxX + sideX && other.maxX >= minX - sideX && other.minY <= maxY + sideY
            && other.maxY >= minY - sideY;
        return onOrBeside || other.Covers(before) || (hasAfter && other.Covers(after));
    }
};

std::u16string UpperLetters(const std::u16string& word)
{
    std::u16string upper(word);
    std::transform(upper.begin(), upper.end(), upper.begin(), LetterCase::Upper);
    return upper;
}

std::vector<PendingPair> PendingPairsOf(const WordHintDictionary& dictionary)
{
    if (dictionary.WordHintPairs.empty())
        throw std::invalid_argument("the dictionary has no words");
    std::vector<PendingPair> pending;
    pending.reserve(dictionary.WordHintPairs.size());
    for (const auto& pair : dictionary.WordHintPairs) {
        if (!pair || pair->Word.empty())
            throw std::invalid_argument("the dictionary holds an empty word");
        const bool listed = std::any_of(pending.begin(), pending.end(), [&](const PendingPair& p) { return p.pair == pair; });
        if (listed)
            throw std::invalid_argument("the dictionary lists the same pair twice");
        pending.push_back({pair, UpperLetters(pair->Word)});
    }
    return pending;
}

// The placed words as the search reads them: their segments and upper-cased letters, kept
// alongside the layout so that every attempt does not rebuild them.
class PlacementSearch {
public:
    explicit PlacementSearch(const std::vector<WordVector>& grid)
    {
        for (const WordVector& placed : grid)
            Add(placed);
    }

    void Add(const WordVector& placed)
    {
        segments_.emplace_back(placed);
        upperWords_.push_back(UpperLetters(placed.WordHintPair->Word));
    }

    // The first placement across a placed word: earliest word, then its earliest letter, then the
    // new word's earliest letter.
    WordVector Find(const std::shared_ptr<WordHintPair>& pair, const std::u16string& upperWord,
                    const std::vector<WordVector>& grid) const
    {
        const int length = static_cast<int>(upperWord.size());
        for (size_t p = 0; p < grid.size(); ++p) {
            const std::u16string& crossedWord = upperWords_[p];
            for (size_t i = 0; i < crossedWord.size(); ++i) {
                for (int j = 0; j < length; ++j) {
                    if (crossedWord[i] != upperWord[static_cast<size_t>(j)])
                        continue;
                    // The candidate runs the other way with its letter j on the crossing cell; the
                    // word it crosses necessarily touches it and is exempt.
                    const WordVector& crossed = grid[p];
                    const GridPosition crossing = crossed.OccupiedPositions[i];
                    const GridPosition origin = crossed.IsDown ? crossing + GridPosition(-j, 0) : crossing + GridPosition(0, j);
                    if (!RejectedByAnother(p, Segment(origin, !crossed.IsDown, length)))
                        return WordVector(pair, origin, !crossed.IsDown);
                }
            }
        }
        return WordVector();
    }

private:
    bool RejectedByAnother(size_t crossed, const Segment& candidate) const
    {
        for (size_t i = 0; i < segments_.size(); ++i) {
            if (i != crossed && segments_[i].Blocks(candidate))
                return true;
        }
        return false;
    }

    std::vector<Segment> segments_;
    std::vector<std::u16string> upperWords_;
};

void LogLayout(const std::vector<WordVector>& placed, const std::vector<PendingPair>& excluded, int cycle)
{
    Engine::Log::Info("Order of words:");
    for (size_t i = 0; i < placed.size(); ++i)
        Engine::Log::Info(std::to_string(i) + ". " + Engine::Text::ToUtf8(placed[i].WordHintPair->Word));
    Engine::Log::Info("Excluded " + std::to_string(excluded.size()) + " words after " + std::to_string(cycle)
                      + " failure cycles:");
    for (const PendingPair& pending : excluded)
        Engine::Log::Info(Engine::Text::ToUtf8(pending.pair->Word));
}

}  // namespace

std::vector<WordVector> AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(const WordHintDictionary& wordHintDictionary,
                                                                               bool debugAlgorithm)
{
    std::vector<PendingPair> pending = PendingPairsOf(wordHintDictionary);
    std::vector<WordVector> layout;
    layout.reserve(pending.size());

    const int first = Engine::Random::Range(0, static_cast<int>(pending.size()));
    const std::shared_ptr<WordHintPair> firstPair = pending[static_cast<size_t>(first)].pair;
    pending.erase(pending.begin() + first);
    const bool firstIsDown = Engine::Random::Value() <= _firstWordDownWeight;
    layout.emplace_back(firstPair, GridPosition(0, 0), firstIsDown);
    PlacementSearch search(layout);

    int cycle = 0;
    std::vector<size_t> eligible;
    eligible.reserve(pending.size());
    while (!pending.empty()) {
        if (static_cast<float>(cycle) >= _failedAttemptLimit)
            break;
        eligible.clear();
        for (size_t i = 0; i < pending.size(); ++i) {
            if (pending[i].failCount <= cycle)
                eligible.push_back(i);
        }
        if (eligible.empty()) {
            ++cycle;
            continue;
        }
        const size_t picked = eligible[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(eligible.size())))];
        PendingPair& attempt = pending[picked];
        WordVector placement;
        if (attempt.failedAtLayoutSize != layout.size())
            placement = search.Find(attempt.pair, attempt.upperWord, layout);
        if (placement.WordHintPair) {
            search.Add(placement);
            layout.push_back(std::move(placement));
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(picked));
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
    return PlacementSearch(currentVectorGrid).Find(givenPair, UpperLetters(givenPair->Word), currentVectorGrid);
}

LetterGrid AbstractedCrosswordAlgorithm::GetEmptyCharacterLayout(GridPosition dimensions)
{
    return LetterGrid(dimensions.x, dimensions.y, u'\0');
}

}  // namespace Vyn::WordConnect
