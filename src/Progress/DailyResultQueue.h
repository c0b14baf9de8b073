#pragma once

#include "Progress/DailyResult.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::WordConnect {

// The daily results the active profile has not yet handed to the account service, kept beside its
// progress under "korvel.dailyresults." followed by the profile id, so that a result made offline
// survives a restart and is sent once the service is reachable. One result per date (the better
// one), the latest dates kept. Read and saved like the wallet; follows the progress store's
// profile and quarantine. Main thread only.
class DailyResultQueue {
public:
    static constexpr std::string_view QueueKeyPrefix = "korvel.dailyresults.";
    // The service takes results of today and yesterday only: a week covers any wait worth keeping.
    static constexpr size_t MaxResults = 7;

    DailyResultQueue() = delete;

    // Oldest date first.
    static std::vector<DailyResult> Pending();
    // Queues the result, or keeps the queued one of its date when that one is as good; saved at once.
    static void Enqueue(const DailyResult& result);
    // Takes that exact result off the queue (a better one queued meanwhile stays).
    static void Remove(const DailyResult& result);

    // Without saving: the results of profile `from` join those of `to`.
    static void StageCarry(const std::string& from, const std::string& to, bool deleteFrom);

    static std::string QueueKey(std::string_view profileId);
    static void Forget();

private:
    static std::vector<DailyResult>& Active();
    static std::vector<DailyResult> Read(const std::string& profileId);
    static void Save(std::vector<DailyResult> results);
};

}  // namespace Korvel::WordConnect
