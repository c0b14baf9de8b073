#pragma once

#include <cstdint>

namespace Korvel::AccountServer {

// Wall-clock seconds since the Unix epoch; tests substitute a clock they step by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowSeconds() const = 0;
};

}  // namespace Korvel::AccountServer
