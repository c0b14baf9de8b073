#pragma once

#include "Runtime/DailyLeaderboard.h"

#include <optional>
#include <string>

namespace Korvel::WordConnect {

// What the account service knows of one day's leaderboard, for the daily results view.
struct DailyBoard {
    enum class State {
        None,         // not asked for
        Loading,      // the day's results are on their way, then the leaderboard
        Loaded,       // `leaderboard` holds the reply
        Unreachable,  // no answer from the service (offline, no address); results stay queued
        Failed,       // the service answered with an error: `failure` says which
    };

    State state = State::None;
    std::string date;
    std::optional<DailyLeaderboard> leaderboard;
    std::string failure;
    // Whether the day's results went with a session (so the reply can hold the own place).
    bool signedIn = false;
};

}  // namespace Korvel::WordConnect
