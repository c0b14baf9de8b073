#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect {

// Keeps the bonus words found in each level from one play to the next: the controller reads a
// level's at its start and hands over each one found for the first time.
class IBonusWordBook {
public:
    virtual ~IBonusWordBook() = default;

    virtual std::vector<std::u16string> FoundIn(int levelNumber) = 0;
    virtual void Record(int levelNumber, const std::u16string& word) = 0;
};

}  // namespace Vyn::WordConnect
