#pragma once

#include "Engine/Core/TestHost.h"

#include <functional>

namespace TestSupport {

// Steps frames of zero length until `done` holds or `wallSeconds` of wall time have passed, so
// network waits move no engine clock. Returns whether `done` held.
bool PumpUntil(Engine::TestHost& host, const std::function<bool()>& done, double wallSeconds = 10.0);

}  // namespace TestSupport
