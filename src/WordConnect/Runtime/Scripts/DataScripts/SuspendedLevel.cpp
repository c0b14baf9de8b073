/*
 * Turns a level in play into a record and back. Of copies the state out, ToJson and FromJson carry
 * the record through text, and ApplyTo puts it onto the state of a freshly started level once Fits
 * has accepted it. FromJson checks only the shape and types of the text; whether a record matches
 * the level is decided in Fits, so a parsed record can still be refused. Bonus words, the letters
 * being entered and the count of hints used are not part of the record.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/SuspendedLevel.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace Vyn::WordConnect {
namespace {

using Json = nlohmann::ordered_json;

// FromJson accepts exactly this number, so raising it makes records saved under the earlier number
// unreadable.
constexpr int recordVersion = 1;

SuspendedLevel::Entry EntryOf(const HintOption& hint) { return {hint.Word, hint.LetterRevealed, hint.DescriptionRevealed}; }

// Copies the values out of the shared hints, so later reveals in the running level don't alter the
// record.
std::vector<SuspendedLevel::Entry> EntriesOf(const std::vector<std::shared_ptr<HintOption>>& hints)
{
    std::vector<SuspendedLevel::Entry> entries;
    for (const auto& hint : hints)
        entries.push_back(EntryOf(*hint));
    return entries;
}

bool Contains(const std::vector<std::u16string>& words, const std::u16string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

Json WordsToJson(const std::vector<std::u16string>& words)
{
    // Starts as an array so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const auto& word : words)
        list.push_back(Engine::Text::ToUtf8(word));
    return list;
}

// An element that isn't a string makes get throw, which FromJson turns into no record.
std::vector<std::u16string> WordsFromJson(const Json& list)
{
    std::vector<std::u16string> words;
    for (const Json& word : list)
        words.push_back(Engine::Text::ToUtf16(word.get<std::string>()));
    return words;
}

Json EntriesToJson(const std::vector<SuspendedLevel::Entry>& entries)
{
    Json list = Json::array();
    for (const auto& entry : entries)
        list.push_back({{"word", Engine::Text::ToUtf8(entry.word)}, {"letters", entry.lettersRevealed},
                        {"clueShown", entry.descriptionRevealed}});
    return list;
}

std::vector<SuspendedLevel::Entry> EntriesFromJson(const Json& list)
{
    std::vector<SuspendedLevel::Entry> entries;
    for (const Json& entry : list)
        entries.push_back({Engine::Text::ToUtf16(entry.at("word").get<std::string>()), entry.at("letters").get<std::vector<bool>>(),
                           entry.at("clueShown").get<bool>()});
    return entries;
}

}  // namespace

SuspendedLevel SuspendedLevel::Of(const WordConnectState& state, double elapsedSeconds)
{
    SuspendedLevel record;
    record.words = state.WordsInCrossword;
    record.foundWords = state.CorrectlyAddedWords;
    record.openHints = EntriesOf(state.HintOptions);
    record.completelyHinted = EntriesOf(state.CompletelyHintedWords);
    // With no clue shown, clueWord keeps its empty default.
    if (state.CurrentRevealedDescriptiveHint)
        record.clueWord = state.CurrentRevealedDescriptiveHint->Word;
    record.letterHints = state.LetterHintBalance;
    record.wordHints = state.WordHintBalance;
    record.descriptiveHints = state.DescriptiveHintBalance;
    record.score = state.CurrentScore;
    record.streakBonus = state.CurrentStreakBonusScore;
    record.streak = state.CorrectAnswerStreak;
    record.elapsedSeconds = elapsedSeconds;
    return record;
}

// The same words, every entry a word of the level with one flag per letter and named once, and a
// clue that belongs to one of them.
bool SuspendedLevel::Fits(const WordConnectState& state) const
{
    // Comparing the vectors makes order count too: the same words in another layout order are
    // refused. The finite test is needed for NaN, which the comparison with zero would let
    // through.
    if (words != state.WordsInCrossword || !std::isfinite(elapsedSeconds) || elapsedSeconds < 0.0)
        return false;
    if (!std::all_of(foundWords.begin(), foundWords.end(), [this](const auto& word) { return Contains(words, word); }))
        return false;
    // One set spans both lists, so a word that is both open and completely hinted is refused like
    // one listed twice. An entry for CAT needs exactly three flags. Found words aren't held
    // against the entries, because a word hint makes its word both found and completely hinted.
    std::set<std::u16string> named;
    for (const auto* entries : {&openHints, &completelyHinted}) {
        for (const Entry& entry : *entries) {
            if (!Contains(words, entry.word) || entry.lettersRevealed.size() != entry.word.size() || !named.insert(entry.word).second)
                return false;
        }
    }
    // The clue may belong to a completely hinted word, since revealing letters doesn't take the
    // clue down.
    return clueWord.empty() || named.count(clueWord) == 1;
}

bool SuspendedLevel::ApplyTo(WordConnectState& state) const
{
    // Comes before the first write, so that a refusal leaves the state untouched.
    if (!Fits(state))
        return false;
    // The fresh state holds one entry per word, in layout order: each takes its saved bookkeeping
    // and goes where the record has it; the words the player spelled leave the list.
    const std::vector<std::shared_ptr<HintOption>> fresh = state.HintOptions;
    // Dereferences the search result directly: Fits has established that the word is the level's,
    // and the fresh list holds an entry for it. The shared hint is changed in place and the same
    // pointer returned.
    const auto entryFor = [&fresh](const Entry& saved) {
        const auto hint = *std::find_if(fresh.begin(), fresh.end(), [&saved](const auto& h) { return h->Word == saved.word; });
        hint->LetterRevealed = saved.lettersRevealed;
        hint->DescriptionRevealed = saved.descriptionRevealed;
        return hint;
    };
    // The copy in fresh still owns the hints, so clearing this list destroys none of them.
    state.HintOptions.clear();
    for (const Entry& saved : openHints)
        state.HintOptions.push_back(entryFor(saved));
    state.CompletelyHintedWords.clear();
    for (const Entry& saved : completelyHinted)
        state.CompletelyHintedWords.push_back(entryFor(saved));
    state.CurrentRevealedDescriptiveHint = nullptr;
    // Searches fresh and not the open list, so that the clue of a completely hinted word is found
    // as well.
    for (const auto& hint : fresh) {
        if (!clueWord.empty() && hint->Word == clueWord)
            state.CurrentRevealedDescriptiveHint = hint;
    }
    state.CorrectlyAddedWords = foundWords;
    state.SetHintBalance(letterHints, wordHints, descriptiveHints);
    state.CurrentScore = score;
    state.CurrentStreakBonusScore = streakBonus;
    state.CorrectAnswerStreak = streak;
    return true;
}

std::string SuspendedLevel::ToJson() const
{
    const Json record = {
        {"version", recordVersion},
        {"words", WordsToJson(words)},
        {"foundWords", WordsToJson(foundWords)},
        {"openHints", EntriesToJson(openHints)},
        {"completelyHinted", EntriesToJson(completelyHinted)},
        {"clueWord", Engine::Text::ToUtf8(clueWord)},
        {"letterHints", letterHints},
        {"wordHints", wordHints},
        {"descriptiveHints", descriptiveHints},
        {"score", score},
        {"streakBonus", streakBonus},
        {"streak", streak},
        {"elapsedSeconds", elapsedSeconds},
    };
    return record.dump();
}

std::optional<SuspendedLevel> SuspendedLevel::FromJson(const std::string& text)
{
    // Malformed text, a missing key and a value of the wrong type each throw a library exception,
    // so they all end as no record and never as a half-filled one.
    try {
        const Json json = Json::parse(text);
        // Checked first, so that a record of another version is turned away before its other keys
        // are read.
        if (json.at("version").get<int>() != recordVersion)
            return std::nullopt;
        SuspendedLevel record;
        record.words = WordsFromJson(json.at("words"));
        record.foundWords = WordsFromJson(json.at("foundWords"));
        record.openHints = EntriesFromJson(json.at("openHints"));
        record.completelyHinted = EntriesFromJson(json.at("completelyHinted"));
        record.clueWord = Engine::Text::ToUtf16(json.at("clueWord").get<std::string>());
        record.letterHints = json.at("letterHints").get<int32_t>();
        record.wordHints = json.at("wordHints").get<int32_t>();
        record.descriptiveHints = json.at("descriptiveHints").get<int32_t>();
        record.score = json.at("score").get<int32_t>();
        record.streakBonus = json.at("streakBonus").get<int32_t>();
        record.streak = json.at("streak").get<int32_t>();
        record.elapsedSeconds = json.at("elapsedSeconds").get<double>();
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Vyn::WordConnect
