#pragma once

#include "AccountServer/Core/Clock.h"

#include <atomic>

namespace Korvel::AccountServer::Testing {

// A clock that moves only when the test says so.
class ManualClock final : public Clock {
public:
    static constexpr std::int64_t Day = 24 * 60 * 60;

    std::int64_t NowSeconds() const override { return now_; }
    void Advance(std::int64_t seconds) { now_ += seconds; }

private:
    std::atomic<std::int64_t> now_ = 1'700'000'000;
};

}  // namespace Korvel::AccountServer::Testing
