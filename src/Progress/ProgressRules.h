#pragma once

#include "Progress/ProgressData.h"

#include <optional>
#include <string_view>

namespace Korvel::WordConnect {

// The pure rules every holder of a progress record relies on. The canonical form: exactly
// LevelCount entries, entry i holding level i + 1; scores finite in [0, 1]; a non-zero score only
// on a completed level; the completed levels an unbroken run from level 1.
class ProgressRules {
public:
    static constexpr int LevelCount = 60;

    // The messages of the std::invalid_argument that Normalize (and Merge through it) throws.
    static constexpr std::string_view InvalidProgress = "Invalid progress";
    static constexpr std::string_view InvalidLevel = "Invalid level";
    static constexpr std::string_view SkippedLevel = "Skipped level";

    ProgressRules() = delete;

    // A new record in canonical form; an absent record fails with InvalidProgress.
    static ProgressData Normalize(const ProgressData& data);
    static ProgressData Normalize(const std::optional<ProgressData>& data);

    // Both sides normalised, then per level the higher score and either side's completion.
    static ProgressData Merge(const ProgressData& left, const ProgressData& right);
    static ProgressData Merge(const std::optional<ProgressData>& left, const std::optional<ProgressData>& right);

    // Whether `level` may be played; `data` must be canonical (it is read by position).
    static bool IsUnlocked(const ProgressData& data, int level);

private:
    static bool IsValidEntry(const LevelProgress& entry);
    static void RequireUnbrokenRun(const ProgressData& canonical);
};

}  // namespace Korvel::WordConnect
