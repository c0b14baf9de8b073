#pragma once

#include "Engine/Core/Guid.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::WordConnect {

// The text and file name of a recovery backup: the damaged and the account's entries of the
// preference store, exactly as stored, written before a recovery deletes anything.
class RecoveryBackup {
public:
    using Clock = std::chrono::system_clock;

    struct Entry {
        std::string logicalKey;
        std::string rawKey;
        std::string rawValue;
    };

    RecoveryBackup() = delete;

    static std::string Text(Clock::time_point recoveredAt, std::string_view authenticatedProfileId,
                            const std::vector<Entry>& entries);
    // "recovery-" + UTC time as yyyyMMddHHmmssfff + "-" + the id's 32 digits + ".json".
    static std::string FileName(Clock::time_point now, const Engine::Guid& id);
    // The ISO 8601 round-trip form in UTC, with seven fractional digits: 2031-05-04T09:08:07.1234567Z.
    static std::string RoundTripUtc(Clock::time_point time);

private:
    static std::string EntryLine(const Entry& entry);
};

}  // namespace Korvel::WordConnect
