/*
 * Keeps the bonus words of each profile in a record of their own, with the active profile's record
 * cached. What is read passes through Checked, which puts the levels in order; LevelIn needs that
 * order for its binary search and preserves it when it inserts. Record changes a copy, writes it,
 * replaces the cache and then stages the coins, so that one wallet save follows both.
 */
#include "Progress/BonusWordStore.h"

#include "Progress/ProfileRecordCache.h"
#include "Progress/ProgressRules.h"
#include "Progress/ProgressStore.h"
#include "Progress/StoredRecords.h"
#include "Progress/WalletStore.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace Korvel::WordConnect {
namespace {

ProfileRecordCache<BonusWordsData>& Cache()
{
    static ProfileRecordCache<BonusWordsData> cache;
    return cache;
}

// The limit counts bytes, not letters: in UTF-8 an accented letter takes more than one of the 64.
bool ValidWord(const std::string& word) { return !word.empty() && word.size() <= BonusWordStore::MaxWordBytes; }

// One entry per level, in level order, each word once.
BonusWordsData Checked(const BonusWordsData& data)
{
    // The map sorts the levels by number, and its emplace refuses a number that occurs twice. One
    // bad level or word rejects the whole record.
    std::map<int32_t, LevelBonusWords> levels;
    for (const LevelBonusWords& level : data.levels) {
        std::set<std::string> seen;
        const bool valid = level.levelNumber >= 1 && level.levelNumber <= ProgressRules::LevelCount &&
                           std::all_of(level.words.begin(), level.words.end(),
                                       [&seen](const std::string& word) { return ValidWord(word) && seen.insert(word).second; });
        if (!valid || !levels.emplace(level.levelNumber, level).second)
            throw std::invalid_argument("Invalid bonus words");
    }
    BonusWordsData result;
    for (auto& [number, level] : levels)
        result.levels.push_back(std::move(level));
    return result;
}

// Finds the level's entry, or inserts an empty one where it keeps the order: with levels 3 and 40
// present, asking for 12 inserts between them. The reference holds only until the next insertion,
// which may move the entries.
LevelBonusWords& LevelIn(BonusWordsData& data, int levelNumber)
{
    auto level = std::lower_bound(data.levels.begin(), data.levels.end(), levelNumber,
                                  [](const LevelBonusWords& entry, int number) { return entry.levelNumber < number; });
    if (level == data.levels.end() || level->levelNumber != levelNumber)
        level = data.levels.insert(level, LevelBonusWords{levelNumber, {}});
    return *level;
}

bool Contains(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Words already in the target keep their places and new ones follow in the source's order: a, b
// joined by b, c gives a, b, c.
void MergeInto(BonusWordsData& target, const BonusWordsData& source)
{
    for (const LevelBonusWords& level : source.levels) {
        std::vector<std::string>& words = LevelIn(target, level.levelNumber).words;
        for (const std::string& word : level.words) {
            if (!Contains(words, word))
                words.push_back(word);
        }
    }
}

}  // namespace

std::string BonusWordStore::BonusKey(std::string_view profileId) { return std::string(BonusKeyPrefix) + std::string(profileId); }

BonusWordsData BonusWordStore::Read(const std::string& profileId)
{
    return StoredRecords::Read<BonusWordsData>(BonusKey(profileId), Checked).value_or(BonusWordsData{});
}

BonusWordsData& BonusWordStore::Current() { return Cache().Active(&BonusWordStore::Read); }

std::vector<std::string> BonusWordStore::FoundIn(int levelNumber)
{
    for (const LevelBonusWords& level : Current().levels) {
        if (level.levelNumber == levelNumber)
            return level.words;
    }
    return {};
}

bool BonusWordStore::Record(int levelNumber, const std::string& word, int64_t coins)
{
    // A copy, because LevelIn may add an empty level before the word turns out to be a duplicate;
    // the cached record must not change on a refusal.
    BonusWordsData data = Current();
    if (ProgressStore::Quarantined() || levelNumber < 1 || levelNumber > ProgressRules::LevelCount || !ValidWord(word))
        return false;
    std::vector<std::string>& words = LevelIn(data, levelNumber).words;
    if (Contains(words, word))
        return false;
    words.push_back(word);
    StoredRecords::Write(BonusKey(ProgressStore::ProfileId()), data);
    Cache().Replace(std::move(data));
    // Reached only for a word that is new to its level, so finding it again earns nothing.
    WalletStore::StageEarn(coins);
    WalletStore::Save();
    return true;
}

void BonusWordStore::StageCarry(const std::string& from, const std::string& to, bool deleteFrom)
{
    // Carrying a profile into itself with deleteFrom set would otherwise delete the record just
    // written.
    if (from == to)
        return;
    const BonusWordsData source = Read(from);
    BonusWordsData target = Read(to);
    // Tested after both reads, so a quarantine set while reading would still stop the write and
    // the delete.
    if (ProgressStore::Quarantined())
        return;
    if (!source.levels.empty()) {
        MergeInto(target, source);
        StoredRecords::Write(BonusKey(to), target);
    }
    if (deleteFrom)
        StoredRecords::Delete(BonusKey(from));
    // The cache may hold the words from before the merge; dropping it makes the next use read the
    // record again.
    Forget();
}

void BonusWordStore::Forget() { Cache().Forget(); }

}  // namespace Korvel::WordConnect
