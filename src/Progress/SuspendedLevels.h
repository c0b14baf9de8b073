#pragma once

#include <optional>
#include <string>

namespace Korvel::WordConnect {

// The levels the active profile left unfinished, one record per level under its own key
// ("korvel.resume.N." + the profile id) beside the progress record, whose format stays as it is.
// The record's text is the game's own.
class SuspendedLevels {
public:
    SuspendedLevels() = delete;

    static std::optional<std::string> Read(int level);
    static bool Has(int level);
    // False when the record could not be saved (see ProgressStore::WriteProfileRecord).
    static bool Save(int level, const std::string& record);
    static void Clear(int level);

private:
    static std::string RecordName(int level);
};

}  // namespace Korvel::WordConnect
