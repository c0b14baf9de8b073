#pragma once

#include "Progress/LevelProgress.h"

#include <vector>

namespace Korvel::WordConnect {

// A whole progress record. Its JSON text ({"levels":[{"levelNumber":1,"score":1.0,"completed":true},…]})
// is what the store keeps and what the account service sends; Platform::Json reads and writes it.
// A text without "levels", or with null there, reads as an empty record.
struct ProgressData {
    std::vector<LevelProgress> levels;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("levels", self.levels);
    }

    bool operator==(const ProgressData&) const = default;
};

}  // namespace Korvel::WordConnect
