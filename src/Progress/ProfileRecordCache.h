#pragma once

#include "Progress/ProgressStore.h"

#include <optional>
#include <string>
#include <utility>

namespace Korvel::WordConnect {

// The active profile's copy of one of its records, read from the store on first use and again
// once the progress store has switched to another profile. Main thread only.
template <class Record>
class ProfileRecordCache {
public:
    // `read` gives the stored record of a profile id.
    template <class Read>
    Record& Active(Read&& read)
    {
        if (!record_ || profileId_ != ProgressStore::ProfileId()) {
            profileId_ = ProgressStore::ProfileId();
            record_ = read(profileId_);
        }
        return *record_;
    }

    void Replace(Record record) { record_ = std::move(record); }
    void Forget() { record_.reset(); }

private:
    std::string profileId_;
    std::optional<Record> record_;
};

}  // namespace Korvel::WordConnect
