#pragma once

namespace Korvel::AccountServer {

// What a result of one day's level can honestly be.
struct DailyBounds {
    int maxScore = 0;        // the highest display score the level gives
    int minimumSeconds = 0;  // the least time in which its answers can be spelled
};

}  // namespace Korvel::AccountServer
