/*
 * The Clock that follows the machine's real time.
 */
#pragma once

#include "AccountServer/Core/Clock.h"

namespace Korvel::AccountServer {

class SystemClock final : public Clock {
public:
    std::int64_t NowSeconds() const override;
};

}  // namespace Korvel::AccountServer
