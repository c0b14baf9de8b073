#pragma once

#include <cstdint>

namespace Korvel::WordConnect {

// One level's progress: the best score reached and whether the level was ever finished.
struct LevelProgress {
    int32_t levelNumber = 0;  // 1 to 60
    float score = 0.0f;       // 0 to 1
    bool completed = false;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("levelNumber", self.levelNumber);
        visit("score", self.score);
        visit("completed", self.completed);
    }

    bool operator==(const LevelProgress&) const = default;
};

}  // namespace Korvel::WordConnect
