/*
 * Checks a level and gathers what is wrong as a list of fields and messages, so one call can
 * report several problems; an empty list means the level passed. LevelValidator::Problems runs the
 * checks in turn and each appends to the same list. LayoutCheck works from an index that maps a
 * cell to the words on it. Its three steps must keep their order, because the first records the
 * crossings and joins that the later two read.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"

#include "Engine/Core/FloatChars.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"
#include "WordConnect/Runtime/Scripts/LetterWheelLayout.h"
#include "WordConnect/Runtime/Scripts/WheelLetters.h"

#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace Vyn::WordConnect {
namespace {

using Problem = LevelValidator::Problem;
using Problems = std::vector<Problem>;

std::string Quoted(const std::u16string& word) { return "\"" + Engine::Text::ToUtf8(word) + "\""; }

std::string CellText(GridPosition cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

std::string VectorField(size_t index) { return "WordVectors[" + std::to_string(index) + "]"; }

// Both ends are allowed: for 0 to 10, the values 0 and 10 pass, while -1 and 11 each add a
// problem.
void CheckRange(Problems& problems, const std::string& field, int64_t value, int64_t low, int64_t high)
{
    if (value < low || value > high)
        problems.push_back({field, "must be between " + std::to_string(low) + " and " + std::to_string(high) + " (is " +
                                       std::to_string(value) + ")"});
}

void CheckHintsAndTime(const WordConnectConfigurationData& level, Problems& problems)
{
    CheckRange(problems, "WordHintsAvailable", level.WordHintsAvailable(), 0, LevelValidator::MaxHints);
    CheckRange(problems, "LetterHintsAvailable", level.LetterHintsAvailable(), 0, LevelValidator::MaxHints);
    CheckRange(problems, "DescriptionHintsAvailable", level.DescriptionHintsAvailable(), 0, LevelValidator::MaxHints);
    CheckRange(problems, "ExpectedTimeCompletion", level.ExpectedTimeCompletion(), 1, LevelValidator::MaxExpectedSeconds);
    const auto& keys = level.CompletionPointTimeCurve().keys();
    if (keys.empty())
        problems.push_back({"CompletionPointTimeCurve", "has no keys"});
    // Keys are judged one by one so the message can name the index. Exactly 0 and 1 pass; 1.2 is
    // reported.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].value < 0.0f || keys[i].value > 1.0f)
            problems.push_back({"CompletionPointTimeCurve.Keys[" + std::to_string(i) + "].Value",
                                "must be between 0 and 1 (is " + Engine::FloatChars::ToString(keys[i].value) + ")"});
    }
}

// Every score the level can give, its maximum included, fits the 32-bit score exactly.
void CheckScoring(const WordConnectConfigurationData& level, Problems& problems)
{
    // The list may already hold problems from earlier checks, so growth is measured instead of
    // emptiness. If a setting is out of range, the maximum is not computed from it.
    const size_t before = problems.size();
    CheckRange(problems, "ScorePerWordFound", level.ScorePerWordFound(), 0, LevelValidator::MaxScore);
    CheckRange(problems, "StreakScoreIncrement", level.StreakScoreIncrement(), 0, LevelValidator::MaxScore);
    CheckRange(problems, "MaxBonusTimeScore", level.MaxBonusTimeScore(), 0, LevelValidator::MaxScore);
    if (problems.size() != before)
        return;
    // Settings that are each in range can still give too much over many words, so the maximum is
    // checked as well.
    const auto words = static_cast<int64_t>(level.WordVectors().size());
    const int64_t maximum = level.MaximumScore(words);
    if (maximum > LevelValidator::MaxScore)
        problems.push_back({"ScorePerWordFound, StreakScoreIncrement, MaxBonusTimeScore",
                            "give " + std::to_string(words) + " words a maximum score of " + std::to_string(maximum) +
                                "; it must not exceed " + std::to_string(LevelValidator::MaxScore)});
}

void CheckWords(const WordConnectConfigurationData& level, Problems& problems)
{
    const auto& vectors = level.WordVectors();
    // Maps a word to the index of its first placement. emplace leaves an existing entry alone, so
    // a third copy is also reported against the first one, not against the second.
    std::unordered_map<std::u16string, size_t> placedAt;
    for (size_t i = 0; i < vectors.size(); ++i) {
        const std::u16string& word = vectors[i].WordHintPair->Word;
        if (word.size() < 2)
            problems.push_back({VectorField(i) + ".Word", Quoted(word) + " has " + std::to_string(word.size()) +
                                                              " letter; a word needs at least 2"});
        const auto [first, inserted] = placedAt.emplace(word, i);
        if (!inserted)
            problems.push_back({VectorField(i) + ".Word", Quoted(word) + " is placed again; " + VectorField(first->second) +
                                                              " places it already"});
    }
    const auto& dictionary = level.DictionaryAsset();
    if (!dictionary || dictionary->WordHintPairs.empty()) {
        problems.push_back({"Dictionary", "the dictionary has no words"});
        return;
    }
    // Words are matched by their exact UTF-16 text, so a difference in case counts as not placed.
    for (const auto& pair : dictionary->WordHintPairs) {
        if (!placedAt.contains(pair->Word))
            problems.push_back({"WordVectors", "word " + Quoted(pair->Word) + " of dictionary " + dictionary->AssetName +
                                                   " is not placed"});
    }
}

void CheckWheel(const WordConnectConfigurationData& level, Problems& problems)
{
    std::vector<std::u16string> words;
    for (const WordVector& vector : level.WordVectors())
        words.push_back(vector.WordHintPair->Word);
    // The wheel is worked out from the placed words, so a wrong size is reported under
    // WordVectors. Both 2 and the layout's maximum are accepted.
    const size_t letters = WheelLetters::FromWords(words).size();
    const auto most = static_cast<size_t>(LetterWheelLayout::MaxLetters());
    if (letters < 2)
        problems.push_back({"WordVectors", "the wheel has " + std::to_string(letters) + " letters; it needs at least 2"});
    else if (letters > most)
        problems.push_back({"WordVectors", "the wheel needs " + std::to_string(letters) + " letters; it lays out at most " +
                                               std::to_string(most)});
}

void CheckSpan(const WordConnectConfigurationData& level, Problems& problems)
{
    const CrosswordLetterGrid::Bounds bounds = CrosswordLetterGrid::BoundsOf(level.WordVectors());
    // Each side is tested by itself, so a long, flat crossword fails even if it fills few cells. A
    // side equal to MaxGridSpan still passes.
    if (bounds.width > LevelValidator::MaxGridSpan || bounds.height > LevelValidator::MaxGridSpan)
        problems.push_back({"WordVectors", "the crossword spans " + std::to_string(bounds.width) + " x " +
                                               std::to_string(bounds.height) + " cells; it may span at most " +
                                               std::to_string(LevelValidator::MaxGridSpan) + " each way"});
}

void CheckStoredGrid(const WordConnectConfigurationData& level, Problems& problems)
{
    // The stored letters repeat what the word vectors say. The grid is rebuilt from the vectors,
    // which count as the reference, and a difference in width or letters is one problem.
    const LetterGrid grid = CrosswordLetterGrid::Build(level.WordVectors());
    if (level.GridWidth() != grid.Width() || level.FlattenedLetterLayout() != CrosswordLetterGrid::Flatten(grid))
        problems.push_back({"GridWidth, FlattenedLetterLayout", "do not match the word vectors"});
}

struct CellHash {
    size_t operator()(GridPosition cell) const noexcept
    {
        // Packs x into the high half and y into the low half. The casts to uint32_t keep a
        // negative y from spreading its sign bits over x: (1, -1) becomes 0x00000001FFFFFFFF.
        return std::hash<uint64_t>()((uint64_t(uint32_t(cell.x)) << 32) | uint32_t(cell.y));
    }
};

// How the words lie on the grid, checked through an index of the cells they occupy, so that the
// work grows with the number of letters, not with the number of word pairs: two words may share a
// cell only by crossing at right angles on the same letter, words that do not cross may not touch,
// and all of them form one crossword.
class LayoutCheck {
public:
    // Keeps references to both arguments, so they must outlive the object. Each word starts as a
    // group of its own. Words are indexed in order, so the claims on a cell are sorted by word
    // index, and the checks rely on here[0] and here[1] being the two earliest words there.
    LayoutCheck(const std::vector<WordVector>& vectors, Problems& problems) : vectors_(vectors), problems_(problems)
    {
        parent_.resize(vectors.size());
        std::iota(parent_.begin(), parent_.end(), size_t(0));
        for (size_t v = 0; v < vectors.size(); ++v) {
            const auto& cells = vectors[v].OccupiedPositions;
            for (size_t i = 0; i < cells.size(); ++i)
                claims_[cells[i]].push_back({v, i});
        }
    }

    void Run()
    {
        CheckSharedCells();
        CheckTouching();
        CheckConnected();
    }

private:
    // The letter index comes from OccupiedPositions and is used on Word, so the positions must
    // follow the order of the letters.
    struct Claim {
        size_t vector;
        size_t letter;
    };

    // The smaller index goes in the high half, so both orders give one key: (5, 2) and (2, 5) both
    // become 2 << 32 | 5. Indexes must fit in 32 bits.
    static uint64_t PairKey(size_t a, size_t b) { return (uint64_t(std::min(a, b)) << 32) | std::max(a, b); }

    std::string Named(size_t vector) const
    {
        return Quoted(vectors_[vector].WordHintPair->Word) + " (" + VectorField(vector) + ")";
    }

    char16_t LetterOf(const Claim& claim) const { return vectors_[claim.vector].WordHintPair->Word[claim.letter]; }

    // Follows parents up to the word that is its own parent, which stands for the group. Each step
    // also points the visited word at its grandparent, which shortens later walks.
    size_t Root(size_t vector)
    {
        while (parent_[vector] != vector)
            vector = parent_[vector] = parent_[parent_[vector]];
        return vector;
    }

    // Links the roots, so whole groups merge and not just the two words. Joining words of the same
    // group changes nothing.
    void Join(size_t a, size_t b) { parent_[Root(a)] = Root(b); }

    // A cell of more than two words is reported once per extra word, and its words are left out of
    // the pair checks, which would otherwise grow with the square of the pile.
    void CheckSharedCells()
    {
        for (size_t v = 0; v < vectors_.size(); ++v) {
            const auto& cells = vectors_[v].OccupiedPositions;
            for (size_t i = 0; i < cells.size(); ++i) {
                // The constructor indexed these same cells, so at() finds an entry. A cell with
                // two claims is visited from both words, but handled only from the later one: with
                // words 1 and 4 on it, during the pass for 4.
                const std::vector<Claim>& here = claims_.at(cells[i]);
                if (here.size() > 2)
                    CheckCrowded(cells[i], here, v);
                else if (here.size() == 2 && here[1].vector == v)
                    CheckCrossing(cells[i], here[0], here[1]);
            }
        }
    }

    // Compares each word only with the first two on the cell, so the work per claim stays
    // constant. With words 0, 2, 5 and 7 on one cell, the passes for 0 and 2 just join and mark
    // that pair, while 5 and 7 each add a problem naming 0 and 2.
    void CheckCrowded(GridPosition cell, const std::vector<Claim>& here, size_t vector)
    {
        Join(here[0].vector, vector);
        crossed_.insert(PairKey(here[0].vector, here[1].vector));
        if (here[0].vector == vector || here[1].vector == vector)
            return;
        // Marked as crossed so that CheckTouching does not report the same pairs again from
        // neighbouring cells.
        crossed_.insert(PairKey(here[0].vector, vector));
        crossed_.insert(PairKey(here[1].vector, vector));
        problems_.push_back({VectorField(vector), "claims cell " + CellText(cell) + ", which " + Named(here[0].vector) +
                                                      " and " + Named(here[1].vector) + " already share"});
    }

    void CheckCrossing(GridPosition cell, const Claim& earlier, const Claim& later)
    {
        // The pair is joined and marked even if the crossing turns out wrong below, so one mistake
        // is not reported again as touching or as not joined.
        Join(earlier.vector, later.vector);
        const uint64_t pair = PairKey(earlier.vector, later.vector);
        crossed_.insert(pair);
        if (!checked_.insert(pair).second)
            return;  // the same pair again, on a further cell of one line
        const std::string field = VectorField(later.vector);
        const std::u16string& word = vectors_[later.vector].WordHintPair->Word;
        // Words of the same direction that share a cell lie on one line, so they overlap instead
        // of crossing. That is a problem even when the letters agree, so the letters are not
        // compared.
        if (vectors_[earlier.vector].IsDown == vectors_[later.vector].IsDown) {
            problems_.push_back({field, Quoted(word) + " runs along " + Named(earlier.vector) + " over cell " + CellText(cell)});
            return;
        }
        if (LetterOf(earlier) != LetterOf(later))
            problems_.push_back({field, Quoted(word) + " crosses " + Named(earlier.vector) + " at " + CellText(cell) +
                                            " with a different letter: " + Quoted(std::u16string(1, LetterOf(later))) +
                                            " against " + Quoted(std::u16string(1, LetterOf(earlier)))});
    }

    // Looks up the cells each word influences and reports other words found there, unless the pair
    // already shares a cell. Needs crossed_ to be complete, or proper crossings would be reported
    // as touching.
    void CheckTouching()
    {
        std::unordered_set<uint64_t> touching;
        for (size_t v = 0; v < vectors_.size(); ++v) {
            for (GridPosition cell : vectors_[v].InfluencedPositions) {
                const auto found = claims_.find(cell);
                if (found == claims_.end() || found->second.size() > 2)
                    continue;
                for (const Claim& claim : found->second) {
                    // A pair can meet in several cells and from both sides, and the set lets it
                    // through once. The insertion comes last in the test, so the word itself and
                    // crossed pairs never enter the set.
                    const uint64_t pair = PairKey(v, claim.vector);
                    if (claim.vector == v || crossed_.contains(pair) || !touching.insert(pair).second)
                        continue;
                    // The problem goes to the word with the higher index, whichever side found it:
                    // words 3 and 1 are reported at WordVectors[3], naming word 1.
                    const size_t later = std::max(v, claim.vector);
                    problems_.push_back({VectorField(later), Quoted(vectors_[later].WordHintPair->Word) + " touches " +
                                                                 Named(std::min(v, claim.vector))});
                }
            }
        }
    }

    // Word 0 stands for the main crossword. Only shared cells join words; touching does not. If 0
    // and 1 cross, and 2 and 3 cross apart from them, both 2 and 3 are reported.
    void CheckConnected()
    {
        for (size_t v = 1; v < vectors_.size(); ++v) {
            if (Root(v) != Root(0))
                problems_.push_back({VectorField(v), Quoted(vectors_[v].WordHintPair->Word) +
                                                         " is not joined to the crossword of " + Named(0)});
        }
    }

    const std::vector<WordVector>& vectors_;
    Problems& problems_;
    std::unordered_map<GridPosition, std::vector<Claim>, CellHash> claims_;
    std::unordered_set<uint64_t> crossed_;  // pairs that share a cell: they may touch
    std::unordered_set<uint64_t> checked_;  // pairs whose shared cell was checked
    std::vector<size_t> parent_;
};

}  // namespace

std::vector<LevelValidator::Problem> LevelValidator::Problems(const WordConnectConfigurationData& level)
{
    std::vector<Problem> problems;
    // Without vectors the layout checks would only add follow-on messages, such as one for each
    // unplaced dictionary word. Hints, time and scoring need no layout, so they are checked either
    // way.
    if (level.WordVectors().empty()) {
        problems.push_back({"WordVectors", "no crossword layout is stored"});
    } else {
        CheckWords(level, problems);
        LayoutCheck(level.WordVectors(), problems).Run();
        CheckSpan(level, problems);
        CheckWheel(level, problems);
        CheckStoredGrid(level, problems);
    }
    CheckHintsAndTime(level, problems);
    CheckScoring(level, problems);
    return problems;
}

}  // namespace Vyn::WordConnect
