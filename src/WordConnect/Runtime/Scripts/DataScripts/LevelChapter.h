#pragma once

#include <cstdint>
#include <string>

namespace Vyn::WordConnect {

// One chapter of the level select: a run of levels under a Vietnamese name.
struct LevelChapter {
    std::string Name;  // UTF-8, as the level select shows it
    int32_t FirstLevel = 0;
    int32_t LastLevel = 0;

    bool operator==(const LevelChapter&) const = default;
};

}  // namespace Vyn::WordConnect
