#pragma once

#include <string>

namespace Vyn::MinigameBase::Advertisements {

// The number of games played towards the next advertisement, kept in the preference store under
// "{handler type}_AD_INTERVAL_{unique key}".
class AdIntervalCounter {
public:
    AdIntervalCounter(const std::string& handlerTypeName, const std::string& uniqueKey);

    const std::string& Key() const { return _key; }
    // 0 when nothing (or no number) is stored.
    int Read() const;
    void Write(int value) const;

private:
    std::string _key;
};

}  // namespace Vyn::MinigameBase::Advertisements
