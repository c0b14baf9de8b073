#pragma once

#include "Platform/StorageFault.h"

#include <optional>
#include <string>

namespace Korvel::WordConnect {

// The player's words for what keeps progress from being read or saved, shown on the level select
// and in the account panel until a save succeeds.
class ProgressNotice {
public:
    ProgressNotice() = delete;

    // The notice for the progress store as it stands; none while progress reads and saves.
    static std::optional<std::string> Current();
    // The fault in a few words, e.g. "ổ đĩa đã đầy".
    static std::string Reason(const Platform::StorageFault& fault);
};

}  // namespace Korvel::WordConnect
