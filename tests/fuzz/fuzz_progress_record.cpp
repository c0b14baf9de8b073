// A progress record as the store or the account service hands it over: any text is either
// refused (Platform::Json::Error, or the rules' std::invalid_argument) or becomes a canonical
// record that normalises to itself and survives its own JSON.
#include "FuzzRequire.h"
#include "Platform/Json.h"
#include "Progress/ProgressRules.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

using Korvel::WordConnect::ProgressData;
using Korvel::WordConnect::ProgressRules;

namespace {

std::optional<ProgressData> Read(std::string_view text)
{
    try {
        return Platform::Json::FromJson<ProgressData>(text);
    } catch (const Platform::Json::Error&) {
        return std::nullopt;
    }
}

std::optional<ProgressData> Canonical(const ProgressData& record)
{
    try {
        return ProgressRules::Normalize(record);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void CheckCanonical(const ProgressData& record, const ProgressData& canonical)
{
    FuzzRequire(canonical.levels.size() == static_cast<size_t>(ProgressRules::LevelCount), "sixty entries");
    for (int level = 1; level <= ProgressRules::LevelCount; ++level) {
        FuzzRequire(canonical.levels[level - 1].levelNumber == level, "entry i holds level i + 1");
        const bool previousCompleted = level == 1 || canonical.levels[level - 2].completed;
        FuzzRequire(ProgressRules::IsUnlocked(canonical, level) == previousCompleted, "unlocked after its predecessor");
    }
    FuzzRequire(ProgressRules::Normalize(canonical) == canonical, "normalising is idempotent");
    FuzzRequire(ProgressRules::Merge(canonical, record) == canonical, "merging with itself changes nothing");
    FuzzRequire(Read(Platform::Json::ToJson(canonical)) == canonical, "canonical record survives its JSON");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<ProgressData> record = Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record)
        return 0;
    for (int level = -1; level <= ProgressRules::LevelCount + 1; ++level)
        ProgressRules::IsUnlocked(*record, level);  // any record, canonical or not, stays in bounds
    if (const std::optional<ProgressData> canonical = Canonical(*record))
        CheckCanonical(*record, *canonical);
    return 0;
}
