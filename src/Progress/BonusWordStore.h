#pragma once

#include "Progress/BonusWordsData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::WordConnect {

// The bonus words the active profile has found, level by level, under "korvel.bonus." followed by
// the profile id (beside the progress record, not in it). Follows the progress store's profile and
// quarantine. Main thread only.
class BonusWordStore {
public:
    static constexpr std::string_view BonusKeyPrefix = "korvel.bonus.";
    // Longer words are refused: the wheel holds ten letters at most.
    static constexpr size_t MaxWordBytes = 64;

    BonusWordStore() = delete;

    // In the order found.
    static std::vector<std::string> FoundIn(int levelNumber);
    // Records a bonus word of a level once, with its coins, in one save; false when it was found
    // before or the store is quarantined.
    static bool Record(int levelNumber, const std::string& word, int64_t coins);

    // Without saving: the bonus words of profile `from` join those of `to`.
    static void StageCarry(const std::string& from, const std::string& to, bool deleteFrom);

    static std::string BonusKey(std::string_view profileId);
    static void Forget();

private:
    static BonusWordsData& Current();
    static BonusWordsData Read(const std::string& profileId);
};

}  // namespace Korvel::WordConnect
